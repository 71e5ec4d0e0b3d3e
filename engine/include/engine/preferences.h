// Typed key-value preferences (32-bit ints and texts): the store interface,
// an in-memory store, and the SQLite store the game keeps in its data folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A key holds either an int or a text; setting one type replaces the other.
// Reading a missing key, or a key of the other type, yields the fallback.
class PreferencesStore {
 public:
  PreferencesStore() = default;
  virtual ~PreferencesStore() = default;
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  int getInt(const std::string& key, int fallback = 0);
  std::string getString(const std::string& key, const std::string& fallback = "");

  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual bool hasKey(const std::string& key) = 0;
  virtual void deleteKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;

 protected:
  // The value when `key` holds one of that type, else nothing.
  virtual std::optional<int> findInt(const std::string& key) = 0;
  virtual std::optional<std::string> findString(const std::string& key) = 0;
};

inline int PreferencesStore::getInt(const std::string& key, int fallback) {
  return findInt(key).value_or(fallback);
}

inline std::string PreferencesStore::getString(const std::string& key, const std::string& fallback) {
  return findString(key).value_or(fallback);
}

class MemoryPreferences final : public PreferencesStore {
 public:
  void setInt(const std::string& key, int value) override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;

 protected:
  std::optional<int> findInt(const std::string& key) override;
  std::optional<std::string> findString(const std::string& key) override;

 private:
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

struct SqliteConnection;  // defined by the SQLite store's source

// Every write survives a killed process once it returns (a power cut may lose
// the last few, never the file). A damaged file found on open is
// renamed to "<file>.damaged-YYYYMMDD-HHMMSS" (local time, "-N" added when
// taken) with one warning, and a fresh store replaces it. When no file can be
// used at all, an error is logged and the store lives in memory only.
// Failed writes are logged as errors; nothing here throws.
class SqlitePreferences final : public PreferencesStore {
 public:
  // `now` stamps the name of a damaged file; the system clock when empty.
  explicit SqlitePreferences(std::filesystem::path file, std::function<std::time_t()> now = nullptr);
  ~SqlitePreferences() override;

  const std::filesystem::path& file() const { return file_; }
  // False when the store fell back to memory and nothing will be kept.
  bool persistent() const { return persistent_; }

  void setInt(const std::string& key, int value) override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;

 protected:
  std::optional<int> findInt(const std::string& key) override;
  std::optional<std::string> findString(const std::string& key) override;

 private:
  std::filesystem::path file_;
  std::unique_ptr<SqliteConnection> db_;
  bool persistent_ = false;
};

}  // namespace engine
