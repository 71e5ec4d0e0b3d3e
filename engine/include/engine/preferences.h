// Typed key-value preferences (32-bit ints and texts): the store interface,
// its transactions, an in-memory store, and the SQLite store the game keeps in
// its data folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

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

  // The value when `key` holds one of that type, else nothing.
  virtual std::optional<int> findInt(const std::string& key) = 0;
  virtual std::optional<std::string> findString(const std::string& key) = 0;
  // Whether the store holds no key at all.
  virtual bool empty() = 0;

  // Keeps a copy of what the store holds now beside its file, as
  // "<file>.<tag>-YYYYMMDD-HHMMSS" ("-N" added when taken), on disk before it
  // returns; made before the first write of an open transaction. Its path;
  // nothing when the store writes no file, or when the copy fails (logged as
  // an error).
  virtual std::optional<std::filesystem::path> keepCopy(const std::string& tag);

  // Why writes are not kept beyond this run; empty while they are.
  const std::string& unsavedReason() const { return unsavedReason_; }
  // Writes are no longer kept: the first call logs `reason` as an error and
  // tells the listener; later calls change nothing.
  void markUnsaved(const std::string& reason);
  // Hears the reason once, when writes stop being kept; at once when they
  // already are not.
  void setUnsavedListener(std::function<void(const std::string& reason)> listener);

  // Logs `message` as a warning unless this store logged it before: a damaged
  // value is read again and again but reported once.
  void warnOnce(const std::string& message);

 protected:
  // The outermost PreferencesTransaction begins and ends the store's
  // transaction; `commit` is false when its writes are to be undone.
  virtual void beginTransaction() = 0;
  virtual void endTransaction(bool commit) = 0;
  bool inTransaction() const { return transactionDepth_ > 0; }

 private:
  friend class PreferencesTransaction;
  int transactionDepth_ = 0;
  bool transactionFailed_ = false;  // an inner scope was left by an exception
  std::string unsavedReason_;
  std::function<void(const std::string&)> unsavedListener_;
  std::set<std::string, std::less<>> warned_;
};

// Groups the writes made while it lives into one commit: they reach the store
// together or not at all, also when the process is killed in between. Scopes
// nest; only the outermost one commits. A scope left by an exception undoes
// the whole transaction.
class PreferencesTransaction {
 public:
  explicit PreferencesTransaction(PreferencesStore& store);
  ~PreferencesTransaction();
  PreferencesTransaction(const PreferencesTransaction&) = delete;
  PreferencesTransaction& operator=(const PreferencesTransaction&) = delete;

 private:
  PreferencesStore& store_;
  int uncaught_;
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
  std::optional<int> findInt(const std::string& key) override;
  std::optional<std::string> findString(const std::string& key) override;
  bool empty() override { return values_.empty(); }

 protected:
  void beginTransaction() override;
  void endTransaction(bool commit) override;

 private:
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;
  Values values_;
  Values beforeTransaction_;
};

struct SqliteConnection;  // defined by the SQLite store's source
struct SqliteWrite;

// Every write outside a transaction, and every transaction, survives a killed
// process once it returns (a power cut may lose the last few, never the file).
// A damaged file found on open is renamed to "<file>.damaged-YYYYMMDD-HHMMSS"
// (local time, "-N" added when taken) with one warning, and a fresh store
// replaces it; damaged rows (of unknown kind, or an int beyond 32 bits) get one
// warning each and read as missing. A file that can be read but not written is
// read into memory; when a write fails later, what the file held and the writes
// since move into memory. Either way the store is marked unsaved, the file is
// not written again, and no log or index that opening it made is left beside
// it. Nothing here throws.
class SqlitePreferences final : public PreferencesStore {
 public:
  // `now` stamps the names of a damaged file and of copies; the system clock when empty.
  explicit SqlitePreferences(std::filesystem::path file, std::function<std::time_t()> now = nullptr);
  ~SqlitePreferences() override;

  const std::filesystem::path& file() const { return file_; }
  // False when the store lives in memory and nothing more will be kept.
  bool persistent() const { return persistent_; }

  // Which of the file's log ("-wal") and its index ("-shm") were beside it.
  struct Companions {
    bool log = false;
    bool index = false;
  };

  void setInt(const std::string& key, int value) override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  std::optional<int> findInt(const std::string& key) override;
  std::optional<std::string> findString(const std::string& key) override;
  bool empty() override;
  std::optional<std::filesystem::path> keepCopy(const std::string& tag) override;

 protected:
  void beginTransaction() override;
  void endTransaction(bool commit) override;

 private:
  void write(const SqliteWrite& change);
  void begin();
  void moveIntoMemory(const std::string& reason, bool pending);

  std::filesystem::path file_;
  std::function<std::time_t()> now_;  // stamps the names of damaged files and copies
  Companions companionsBefore_;       // when the store was opened
  std::unique_ptr<SqliteConnection> db_;
  bool persistent_ = false;
  bool begun_ = false;                // the open scope has written, so the file's transaction is open
  std::vector<SqliteWrite> pending_;  // the writes of the open transaction, to replay in memory
};

}  // namespace engine
