// A preferences store in memory that records the state after every commit (a
// write outside a transaction, or a whole transaction), so that a test can see
// which states a run leaves behind for a process killed at any moment.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/preferences.h"

class RecordingStore final : public engine::PreferencesStore {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value>;
  struct Commit {
    Values values;     // the whole store after the commit
    std::size_t mark;  // what `markOf` said at the commit
  };

  // Starts from `values`; `markOf` stamps each commit (for example with how
  // much output a run had written by then).
  explicit RecordingStore(Values values = {}, std::function<std::size_t()> markOf = nullptr)
      : values_(std::move(values)), markOf_(std::move(markOf)) {}

  // The states a reader of the store could find: the first one, then one per commit.
  const std::vector<Commit>& commits() const { return commits_; }
  const Values& values() const { return values_; }

  void setInt(const std::string& key, int value) override {
    change([&] { values_[key] = value; });
  }
  void setString(const std::string& key, const std::string& value) override {
    change([&] { values_[key] = value; });
  }
  bool hasKey(const std::string& key) override { return values_.count(key) != 0; }
  void deleteKey(const std::string& key) override {
    change([&] { values_.erase(key); });
  }
  void deleteAll() override {
    change([&] { values_.clear(); });
  }
  std::optional<int> findInt(const std::string& key) override { return find<int>(key); }
  std::optional<std::string> findString(const std::string& key) override { return find<std::string>(key); }
  bool empty() override { return values_.empty(); }

 protected:
  void beginTransaction() override { before_ = values_; }
  void endTransaction(bool commit) override {
    if (!commit) values_ = before_;
    record();
  }

 private:
  template <class T>
  std::optional<T> find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
  }
  void change(const std::function<void()>& edit) {
    edit();
    if (!inTransaction()) record();
  }
  void record() { commits_.push_back({values_, markOf_ ? markOf_() : 0}); }

  Values values_;
  Values before_;
  std::function<std::size_t()> markOf_;
  std::vector<Commit> commits_{{values_, 0}};
};
