// Test helpers for the files of a preferences store: raw bytes, and SQL run
// on the database directly, past the store, to plant damage or read it whole.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace testing_support {

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs `sql` on the database `file`; throws with SQLite's message on failure.
inline void execSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  char* message = nullptr;
  if (code == SQLITE_OK) code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  const std::string error = message != nullptr ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  sqlite3_close(db);
  if (code != SQLITE_OK) throw std::runtime_error(file.string() + ": " + error);
}

// Every row of the store's table: key -> "int:<value>" or "text:<value>". The
// files are left as they are, and nothing is added beside them: a log that a
// killed writer left stays for the store to find (recovering it takes a
// connection that could write), its index is kept in this process, and a file
// without a log is the whole store and is read as it lies.
inline std::map<std::string, std::string> storeRows(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::map<std::string, std::string> rows;
  sqlite3_stmt* select = nullptr;
  int code = SQLITE_ERROR;
  const bool logged = std::filesystem::exists(file.string() + "-wal");
  const std::string name = logged ? file.string() : "file:" + file.string() + "?immutable=1";
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA query_only = ON", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT key, kind, coalesce(int_value, text_value) FROM preferences", -1,
                         &select, nullptr) == SQLITE_OK) {
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
      auto text = [&](int column) {
        const unsigned char* value = sqlite3_column_text(select, column);
        return std::string(value != nullptr ? reinterpret_cast<const char*>(value) : "");
      };
      rows[text(0)] = text(1) + ":" + text(2);
    }
  }
  const std::string error = sqlite3_errmsg(db);
  const bool failed = code != SQLITE_DONE;
  sqlite3_finalize(select);
  sqlite3_close(db);
  if (failed) throw std::runtime_error(file.string() + ": " + error);
  return rows;
}

// The rows a process killed now would leave: read from a copy of the files in
// `scratch` (the open store holds its own exclusively).
inline std::map<std::string, std::string> storeRowsIfKilledNow(const std::filesystem::path& file,
                                                               const std::filesystem::path& scratch) {
  const std::filesystem::path copy = scratch / file.filename();
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  const std::filesystem::path log = file.string() + "-wal";
  if (std::filesystem::exists(log)) {
    std::filesystem::copy_file(log, copy.string() + "-wal", std::filesystem::copy_options::overwrite_existing);
  }
  return storeRows(copy);
}

}  // namespace testing_support
