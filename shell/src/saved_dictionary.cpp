#include "shell/saved_dictionary.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "shell/log.h"

namespace {
engine::PreferencesStore& store() { return engine::Engine::current().preferences(); }
}  // namespace

SavedDictionary::SavedDictionary(std::string key, Rebuild rebuild)
    : key_(std::move(key)), rebuild_(std::move(rebuild)) {}

engine::OrderedJson SavedDictionary::read() const {
  const std::string text = store().getString(key_, "");
  if (text.empty()) return engine::OrderedJson::object();
  auto parsed = engine::parseJson(text);
  if (parsed && parsed->is_object()) return *parsed;

  const std::string backupKey = key_ + ".unreadable";
  store().setString(backupKey, text);
  Log::Warning("saved \"" + key_ + "\" could not be read; kept it as \"" + backupKey +
               "\" and rebuilt it from the first-run values");
  engine::OrderedJson rebuilt = rebuild_ ? rebuild_() : engine::OrderedJson::object();
  write(rebuilt);
  return rebuilt;
}

void SavedDictionary::write(const engine::OrderedJson& dictionary) const {
  store().setString(key_, serialize(dictionary));
}

int SavedDictionary::get(const std::string& entry) const {
  const auto dictionary = read();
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
