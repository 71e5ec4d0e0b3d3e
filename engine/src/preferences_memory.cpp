/*
 * Keeps preferences in a map in memory, where each key holds either an int or a string. A
 * transaction is a full copy of the map, put back if it is not committed.
 */
#include "engine/preferences.h"

namespace engine {

void MemoryPreferences::setInt(const std::string& key, int value) { values_[key] = value; }

void MemoryPreferences::setString(const std::string& key, const std::string& value) { values_[key] = value; }

bool MemoryPreferences::hasKey(const std::string& key) { return values_.count(key) != 0; }

void MemoryPreferences::deleteKey(const std::string& key) { values_.erase(key); }

void MemoryPreferences::deleteAll() { values_.clear(); }

std::optional<int> MemoryPreferences::findInt(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // A value of the other type counts as missing: "5" stored as a string is not found as an int.
  if (const int* value = std::get_if<int>(&it->second)) return *value;
  return std::nullopt;
}

std::optional<std::string> MemoryPreferences::findString(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
  return std::nullopt;
}

// There is one snapshot, so a second begin replaces the first.
void MemoryPreferences::beginTransaction() { beforeTransaction_ = values_; }

void MemoryPreferences::endTransaction(bool commit) {
  // Changes took effect at once, so committing only drops the snapshot.
  if (!commit) values_ = std::move(beforeTransaction_);
  beforeTransaction_.clear();
}

}  // namespace engine
