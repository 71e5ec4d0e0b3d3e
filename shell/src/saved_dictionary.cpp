/*
 * Keeps a JSON object of 32-bit integers as one text preference. Reads go through current(), which
 * returns the remembered dictionary while the stored text is unchanged, parses it when it differs,
 * and hands damage to mend(). Writes replace the whole text and refresh the remembered pair of
 * text and dictionary together, so the two must change only through remember().
 */
#include "shell/saved_dictionary.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "shell/log.h"
#include "shell/prefs.h"

namespace shell {

namespace {

engine::PreferencesStore& store() { return engine::Engine::current().preferences(); }

bool isInt32(const engine::OrderedJson& value) {
  // The unsigned test comes first because is_number_integer also holds for unsigned values, and
  // one above the int64 range would not survive the signed read. 2147483647 passes, 2147483648
  // does not, and neither does 1.0, which is a float.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= INT_MIN && number <= INT_MAX;
}

// One warning naming the entries of `dictionary` that are not 32-bit integers.
void reportDamagedEntries(const std::string& key, const engine::OrderedJson& dictionary) {
  std::string damaged;
  for (const auto& [entry, value] : dictionary.items()) {
    if (!isInt32(value)) damaged += (damaged.empty() ? "" : ", ") + ("\"" + entry + "\": " + value.dump());
  }
  if (!damaged.empty()) {
    Prefs::reportDamage("saved \"" + key + "\" has entries that are not 32-bit integers (" + damaged +
                        "); they read as 0");
  }
}

// "<key>.unreadable", numbered "-1", "-2", ... when taken.
std::string freeBackupKey(const std::string& key) {
  const std::string base = key + ".unreadable";
  std::string backup = base;
  for (int n = 1; store().hasKey(backup); ++n) backup = base + "-" + std::to_string(n);
  return backup;
}

}  // namespace

SavedDictionary::SavedDictionary(std::string key, Rebuild rebuild, Empty empty)
    : key_(std::move(key)), rebuild_(std::move(rebuild)), empty_(empty) {}

engine::OrderedJson SavedDictionary::read() const { return current(); }

// The reference points into dictionary_ and its content changes with the next remember(), so
// callers that hold on to it or edit it use the copy from read().
const engine::OrderedJson& SavedDictionary::current() const {
  std::optional<std::string> stored = store().findString(key_);
  if (!stored) {
    if (const std::optional<int> number = store().findInt(key_)) {
      return mend("holds a number where a text belongs",
                  [number](const std::string& backupKey) { store().setInt(backupKey, *number); });
    }
    if (empty_ == Empty::IsDamage) return mend("is missing", nullptr);
    // Where emptiness is allowed, a missing key is treated as empty text and becomes an empty
    // object below.
    stored.emplace();
  }
  std::string& text = *stored;
  // The stored text is compared on each read, so a change made directly in the store, such as
  // Prefs::deleteAll, is noticed without any signal.
  if (remembered_ && text == text_) return dictionary_;
  if (text.empty()) {
    if (empty_ == Empty::IsDamage) return mend("is empty", nullptr);
    remember(std::move(text), engine::OrderedJson::object());
    return dictionary_;
  }
  auto parsed = engine::parseJson(text);
  if (parsed && parsed->is_object()) {
    // Entries that are not 32-bit integers are reported but stay in the dictionary; get() reads
    // them as 0.
    reportDamagedEntries(key_, *parsed);
    remember(std::move(text), std::move(*parsed));
    return dictionary_;
  }
  return mend("could not be read",
              [&text](const std::string& backupKey) { store().setString(backupKey, text); });
}

const engine::OrderedJson& SavedDictionary::mend(
    const std::string& problem, const std::function<void(const std::string& key)>& keep) const {
  // Covers the backup and the rebuilt value. The backup has to come first, because write()
  // overwrites the damaged value under key_.
  Prefs::Transaction keptAndRebuilt;
  std::string said = "saved \"" + key_ + "\" " + problem + "; ";
  if (keep) {
    const std::string backupKey = freeBackupKey(key_);
    keep(backupKey);
    said += "kept it as \"" + backupKey + "\" and ";
  }
  Log::Warning(said + "rebuilt it from the first-run values");
  // write() also remembers the result, which is why dictionary_ can be returned right after it.
  // Without a rebuild function the dictionary starts empty.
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
  // Remembering the very text just stored lets the next read skip parsing.
  remember(std::move(text), dictionary);
}

int SavedDictionary::get(const std::string& entry) const {
  const auto& dictionary = current();
  auto it = dictionary.find(entry);
  // A missing entry and a damaged one both give 0, so callers cannot tell them from a stored 0.
  if (it == dictionary.end() || !isInt32(*it)) return 0;
  return it->get<int>();
}

void SavedDictionary::set(const std::string& entry, int value) const {
  // Edits a copy, so dictionary_ does not run ahead of the text it belongs to.
  auto dictionary = read();
  dictionary[entry] = value;
  write(dictionary);
}

std::string SavedDictionary::serialize(const engine::OrderedJson& dictionary) {
  return engine::dumpCompact(dictionary);
}

}  // namespace shell
