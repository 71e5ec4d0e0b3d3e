#include "shell/saved_dictionary.h"

#include <utility>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "shell/log.h"

namespace {
engine::PreferencesStore& store() { return engine::Engine::current().preferences(); }
}  // namespace

SavedDictionary::SavedDictionary(std::string key, Rebuild rebuild)
    : key_(std::move(key)), rebuild_(std::move(rebuild)) {}

engine::OrderedJson SavedDictionary::read() const { return current(); }

const engine::OrderedJson& SavedDictionary::current() const {
  std::string text = store().getString(key_, "");
  if (remembered_ && text == text_) return dictionary_;
  if (text.empty()) {
    remember(std::move(text), engine::OrderedJson::object());
    return dictionary_;
  }
  auto parsed = engine::parseJson(text);
  if (parsed && parsed->is_object()) {
    remember(std::move(text), std::move(*parsed));
    return dictionary_;
  }

  const std::string backupKey = key_ + ".unreadable";
  store().setString(backupKey, text);
  Log::Warning("saved \"" + key_ + "\" could not be read; kept it as \"" + backupKey +
               "\" and rebuilt it from the first-run values");
  write(rebuild_ ? rebuild_() : engine::OrderedJson::object());
  return dictionary_;
}

void SavedDictionary::remember(std::string text, engine::OrderedJson dictionary) const {
  text_ = std::move(text);
  dictionary_ = std::move(dictionary);
  remembered_ = true;
}

void SavedDictionary::write(const engine::OrderedJson& dictionary) const {
  std::string text = serialize(dictionary);
  store().setString(key_, text);
  remember(std::move(text), dictionary);
}

int SavedDictionary::get(const std::string& entry) const {
  const auto& dictionary = current();
  auto it = dictionary.find(entry);
  if (it == dictionary.end() || !it->is_number_integer()) return 0;
  return it->get<int>();
}

void SavedDictionary::set(const std::string& entry, int value) const {
  auto dictionary = read();
  dictionary[entry] = value;
  write(dictionary);
}

std::string SavedDictionary::serialize(const engine::OrderedJson& dictionary) {
  return engine::dumpCompact(dictionary);
}
