// The saved JSON dictionaries of text to integer: compact, in insertion order.
// A stored text that cannot be read, or a number stored in its place, is kept
// under "<key>.unreadable" (numbered "-1", "-2", ... when taken), logged, and
// the dictionary is rebuilt from its first-run values; so is a missing or empty
// one that must not be empty. Entries that are not 32-bit integers read as 0,
// said once. The stored text is read on every call but parsed again only when
// it differs from the last one.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json.h"

namespace shell {

class SavedDictionary {
 public:
  using Rebuild = std::function<engine::OrderedJson()>;
  // What a missing or empty text is: an empty dictionary, or damage to mend.
  enum class Empty { ReadsEmpty, IsDamage };

  // `rebuild` yields the first-run dictionary for this key.
  SavedDictionary(std::string key, Rebuild rebuild, Empty empty = Empty::ReadsEmpty);

  // The whole dictionary; an empty or missing text reads as empty unless that is damage.
  engine::OrderedJson read() const;
  void write(const engine::OrderedJson& dictionary) const;
  // The entry's integer, 0 when missing or not a 32-bit integer.
  int get(const std::string& entry) const;
  void set(const std::string& entry, int value) const;

  static std::string serialize(const engine::OrderedJson& dictionary);

 private:
  // The parsed dictionary of the stored text; valid until the next call.
  const engine::OrderedJson& current() const;
  void remember(std::string text, engine::OrderedJson dictionary) const;
  // Rebuilds the dictionary from its first-run values, saying what was wrong
  // with it; `keep`, when given, stores the damaged value under the key it is given.
  const engine::OrderedJson& mend(const std::string& problem,
                                  const std::function<void(const std::string& key)>& keep) const;

  std::string key_;
  Rebuild rebuild_;
  Empty empty_;
  mutable bool remembered_ = false;
  mutable std::string text_;
  mutable engine::OrderedJson dictionary_;
};

}  // namespace shell
