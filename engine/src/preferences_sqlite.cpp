// The SQLite preferences store: opening with damage recovery, then one
// prepared statement per operation; each write outside a transaction is its
// own durable transaction. A store that cannot write moves into memory.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <climits>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/regular_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'text')),"
    " int_value INTEGER,"
    " text_value TEXT"
    ") WITHOUT ROWID";

// Write-ahead log rather than a rollback journal: a commit appends to the log,
// and a commit cut short by a crash fails the log checksums on the next open
// and is dropped, leaving the previous state intact. With synchronous=NORMAL
// a commit is in the operating system's hands when it returns, so it survives
// a killed process; only checkpoints wait for the disk, and a power cut can
// lose the last commits but never damages the file.
constexpr std::array kSetup = {
    kSchema,
    "PRAGMA journal_mode = WAL",
};

// A draft is a new file not yet renamed into place: a crash leaves nothing of
// it that counts, so it is built without a journal and waits for the disk
// once, whole, before the rename.
//
// A fresh store is one this run made: until it has held a state worth a wait
// for the disk, nothing waits. Its file stays as the draft left it (the log is
// not checkpointed into it, not even on close), so a power cut can lose the
// run's commits, as it can those since the last checkpoint of any store, but
// cannot damage the file; and its log, new in this run, has no earlier frames
// that a torn write could bring back, so the log needs no wait either. Once the
// log has grown to where a store checkpoints, the store settles into normal
// durability.
enum class Durability { Normal, Draft, Fresh };

// Frames of the log after which a store checkpoints (SQLite's default).
constexpr int kCheckpointFrames = 1000;

// The store is the file's only user (one copy of the game runs per data
// folder), so it holds the file exclusively and keeps the log's index in
// memory rather than in a shared "-shm" file; recovery after a kill reads the log.
// The locking mode comes first: it must be set before anything reads the file.
constexpr std::array kNormalSetup = {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA synchronous = NORMAL"};
constexpr std::array kFreshSetup = {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA synchronous = OFF"};
constexpr std::array kDraftSetup = {"PRAGMA synchronous = OFF", "PRAGMA journal_mode = OFF"};

std::span<const char* const> setupFor(Durability durability) {
  switch (durability) {
    case Durability::Draft: return kDraftSetup;
    case Durability::Fresh: return kFreshSetup;
    case Durability::Normal: break;
  }
  return kNormalSetup;
}

// The log hook of a fresh store: it only counts the log's frames.
int countLogFrames(void* frames, sqlite3* /*db*/, const char* /*schema*/, int count) {
  *static_cast<int*>(frames) = count;
  return SQLITE_OK;
}

enum class Statement { Find, SetInt, SetText, Has, Any, Delete, DeleteAll, Begin, Commit, Rollback, Count };

constexpr std::array<const char*, static_cast<int>(Statement::Count)> kStatements = {
    "SELECT kind, int_value, text_value FROM preferences WHERE key = ?1",
    "INSERT OR REPLACE INTO preferences (key, kind, int_value, text_value) VALUES (?1, 'int', ?2, NULL)",
    "INSERT OR REPLACE INTO preferences (key, kind, int_value, text_value) VALUES (?1, 'text', NULL, ?2)",
    "SELECT 1 FROM preferences WHERE key = ?1",
    "SELECT 1 FROM preferences LIMIT 1",
    "DELETE FROM preferences WHERE key = ?1",
    "DELETE FROM preferences",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

// Rows that the store cannot read as a value; they read as missing.
constexpr const char* kDamagedRows =
    "SELECT key, kind, int_value FROM preferences"
    " WHERE coalesce(kind, '') NOT IN ('int', 'text')"
    " OR (kind = 'int' AND int_value NOT BETWEEN -2147483648 AND 2147483647)";

// Why a file could not be opened: damage is recovered from by moving the file
// aside; anything else (permissions, locks, i/o) leaves the file alone.
enum class Failure { None, Damaged, Unusable };

struct OpenError {
  Failure failure = Failure::None;
  std::string reason;
  bool failed() const { return failure != Failure::None; }
};

OpenError errorOf(sqlite3* db, int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return {Failure::Damaged, sqlite3_errmsg(db)};
    default:
      return {Failure::Unusable, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
  }
}

// Runs `sql` to the end; `rows` gets the first column of each row.
OpenError run(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (code != SQLITE_OK) return errorOf(db, code);
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    if (rows != nullptr) rows->emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
  }
  OpenError error = code == SQLITE_DONE ? OpenError{} : errorOf(db, code);
  sqlite3_finalize(statement);
  return error;
}

// Resets a statement and its bindings when a call is done with it. Bound
// texts are not copied: they must outlive the Use.
class Use {
 public:
  explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
  ~Use() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

  Use& text(int index, const std::string& value) {
    sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    return *this;
  }
  Use& integer(int index, int value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  int step() { return sqlite3_step(statement_); }
  std::string_view column(int index) const {
    const unsigned char* text = sqlite3_column_text(statement_, index);
    if (text == nullptr) return {};
    return {reinterpret_cast<const char*>(text),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_, index))};
  }
  sqlite3_int64 integerColumn(int index) const { return sqlite3_column_int64(statement_, index); }

 private:
  sqlite3_stmt* statement_;
};

}  // namespace

struct SqliteWrite {
  Statement statement;  // SetInt, SetText, Delete or DeleteAll
  std::string key;
  int number = 0;
  std::string text;
};

struct SqliteConnection {
  sqlite3* db = nullptr;
  std::array<sqlite3_stmt*, static_cast<int>(Statement::Count)> statements{};
  bool fresh = false;  // see Durability::Fresh
  int logFrames = 0;   // of a fresh store, after its last commit

  SqliteConnection() = default;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection() {
    for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    sqlite3_close(db);
  }

  Use use(Statement which) const { return Use(statements[static_cast<int>(which)]); }

  // Opens `name` (created only when `flags` say so), checks it, sets it up
  // and prepares the statements. After a failure the connection is useless.
  OpenError open(const char* name, int flags, Durability durability) {
    const int code = sqlite3_open_v2(name, &db, flags, nullptr);
    if (code != SQLITE_OK) return errorOf(db, code);
    return prepare(durability);
  }

  // A store in memory holding a copy of the database `source` has open.
  OpenError copyOf(sqlite3* source) {
    int code = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
    if (code != SQLITE_OK) return errorOf(db, code);
    sqlite3_backup* backup = sqlite3_backup_init(db, "main", source, "main");
    if (backup == nullptr) return errorOf(db, sqlite3_errcode(db));
    code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE) return errorOf(source, code);
    return prepare(Durability::Normal);
  }

  // Checks the open database, sets it up and prepares the statements.
  OpenError prepare(Durability durability) {
    int code = SQLITE_OK;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    for (const char* sql : setupFor(durability)) {
      if (OpenError error = run(db, sql); error.failed()) return error;
    }
    // The whole check, not the quick one: a flipped bit in a key breaks only the order of the rows,
    // and lookups would miss keys that are there. The store is small.
    std::vector<std::string> problems;
    if (OpenError error = run(db, "PRAGMA integrity_check", &problems); error.failed()) return error;
    if (problems.empty()) return {Failure::Damaged, "integrity check failed"};
    // A row that breaks the table's rules is a damaged value, reported on its own.
    for (const std::string& problem : problems) {
      if (problem != "ok" && !problem.starts_with("CHECK constraint failed") &&
          !problem.starts_with("NULL value in"))
        return {Failure::Damaged, problem};
    }
    for (const char* sql : kSetup) {
      if (OpenError error = run(db, sql); error.failed()) return error;
    }
    if (durability == Durability::Fresh) {
      fresh = true;
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      sqlite3_wal_hook(db, &countLogFrames, &logFrames);  // in place of the automatic checkpoints
    }
    for (std::size_t i = 0; i < statements.size(); ++i) {
      code = sqlite3_prepare_v3(db, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &statements[i], nullptr);
      if (code == SQLITE_ERROR) return {Failure::Damaged, sqlite3_errmsg(db)};  // a table of another shape
      if (code != SQLITE_OK) return errorOf(db, code);
    }
    return {};
  }

  // Steps a lookup: true when it found a row. Failures are logged and find nothing.
  bool fetch(Use& lookup, const std::string& key) const {
    const int code = lookup.step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) reportFailed("read", key);
    return code == SQLITE_ROW;
  }
  // Makes a write: true when it was made.
  bool apply(const SqliteWrite& change) const {
    Use write = use(change.statement);
    if (change.statement != Statement::DeleteAll) write.text(1, change.key);
    if (change.statement == Statement::SetInt) write.integer(2, change.number);
    if (change.statement == Statement::SetText) write.text(2, change.text);
    return write.step() == SQLITE_DONE;
  }
  bool exec(Statement which) const { return use(which).step() == SQLITE_DONE; }

  // After each commit: a fresh store whose log has grown to a checkpoint's
  // worth settles into normal durability, and checkpoints.
  void committed() {
    if (!fresh || logFrames < kCheckpointFrames) return;
    fresh = false;
    run(db, "PRAGMA synchronous = NORMAL");
    sqlite3_wal_autocheckpoint(db, kCheckpointFrames);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
  void reportFailed(const char* what, const std::string& key) const {
    logError(std::string("preferences: could not ") + what + " '" + key + "': " + sqlite3_errmsg(db));
  }

  // One warning for each row that cannot be read as a value.
  void reportDamagedRows() const {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, kDamagedRows, -1, &rows, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const std::string key = textOf(rows, 0);
      const std::string kind = textOf(rows, 1);
      if (kind == "int") {
        logWarning("preferences: saved \"" + key + "\" holds " + textOf(rows, 2) +
                   ", beyond a 32-bit integer; it reads as missing");
      } else {
        logWarning("preferences: saved \"" + key + "\" is of unknown kind \"" + kind +
                   "\"; it reads as missing");
      }
    }
    sqlite3_finalize(rows);
  }
  static std::string textOf(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
  }
};

namespace {

using Connection = std::unique_ptr<SqliteConnection>;

constexpr std::array kCompanions = {"-wal", "-journal", "-shm"};

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string().append(suffix));
}

void removeCompanions(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : kCompanions) fs::remove(withSuffix(file, suffix), ignored);
}

// Makes a written file, or the entries of a folder, survive power loss.
void syncPath(const fs::path& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void syncFolderOf(const fs::path& file) {
  syncPath(file.has_parent_path() ? file.parent_path() : fs::path("."), O_RDONLY | O_DIRECTORY);
}

std::string timeStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool present(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

// "<file>.<tag>-<stamp>", "-N" added while that name, its log or its journal is taken.
fs::path freeNameBeside(const fs::path& file, const std::string& tag, std::time_t when) {
  const std::string base = file.string() + "." + tag + "-" + timeStamp(when);
  fs::path name = base;
  const auto taken = [](const fs::path& name) {
    return present(name) || present(withSuffix(name, "-wal")) || present(withSuffix(name, "-journal"));
  };
  for (int n = 1; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Puts `from` also at `to`: a second name for the same file, or a copy where
// the file system has no links.
bool placeAlso(const fs::path& from, const fs::path& to, std::error_code& error) {
  fs::create_hard_link(from, to, error);
  if (!error) return true;
  if (!fs::copy_file(from, to, error)) return false;
  syncPath(to, O_RDONLY);
  return true;
}

// Moves `file` to "<file>.damaged-<stamp>[-N]", its log and journal to the new
// name plus their usual suffix (so they still pair up); the shared-memory index
// only caches the log and is removed. The log and journal are put there before
// the file is moved and leave their old names after it, so that a move cut
// short keeps them all in one place or the other. Returns the new name.
fs::path moveAside(const fs::path& file, std::time_t when, std::error_code& error) {
  const fs::path aside = freeNameBeside(file, "damaged", when);
  std::error_code ignored;
  const auto removePlaced = [&] {
    for (const char* suffix : {"-wal", "-journal"}) fs::remove(withSuffix(aside, suffix), ignored);
  };
  for (const char* suffix : {"-wal", "-journal"}) {
    if (present(withSuffix(file, suffix)) &&
        !placeAlso(withSuffix(file, suffix), withSuffix(aside, suffix), error)) {
      removePlaced();
      return {};
    }
  }
  fs::rename(file, aside, error);
  if (error) {
    removePlaced();
    return {};
  }
  removeCompanions(file);
  syncFolderOf(file);
  return aside;
}

OpenError openInto(Connection& connection, const fs::path& file, int flags,
                   Durability durability = Durability::Normal) {
  connection = std::make_unique<SqliteConnection>();
  OpenError error = connection->open(file.c_str(), flags, durability);
  if (error.failed()) connection.reset();
  return error;
}

// Looks at the header before SQLite does: given a file that is no database,
// SQLite may already have deleted or rewritten its journal and log by the time
// it says so, and those are kept with the damaged file. SQLite would also take
// an empty file for an empty database, which this store never leaves behind.
// Anything but a regular file (a FIFO would block the reader for ever) is unusable.
OpenError checkHeader(const fs::path& file) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  const RegularFile in(file, O_RDONLY);
  if (in.error() == FileError::NotRegular) return {Failure::Unusable, "not a regular file"};
  if (!in.isOpen()) return {Failure::Unusable, "cannot be read"};
  std::array<char, kMagic.size()> header{};
  const ssize_t got = ::pread(in.fd(), header.data(), header.size(), 0);
  if (got < 0) return {Failure::Unusable, "cannot be read"};
  if (got == 0) return {Failure::Damaged, "empty file"};
  if (std::string_view(header.data(), static_cast<std::size_t>(got)) != kMagic) {
    return {Failure::Damaged, "not a database"};
  }
  return {};
}

OpenError openExisting(Connection& connection, const fs::path& file,
                       Durability durability = Durability::Normal) {
  if (OpenError error = checkHeader(file); error.failed()) return error;
  return openInto(connection, file, SQLITE_OPEN_READWRITE, durability);
}

// Builds the database under a temporary name and renames it into place, so a
// crash at any moment leaves either no file or a complete one; a power cut may
// lose the rename, and with it only a store that held nothing yet. Companions
// of a missing file belong to no database and are removed first. The store is
// fresh (see Durability::Fresh).
OpenError createFresh(Connection& connection, const fs::path& file) {
  const fs::path draft = withSuffix(file, ".new");
  std::error_code ec;
  fs::remove(draft, ec);
  removeCompanions(draft);
  removeCompanions(file);
  {
    Connection building;
    if (OpenError error = openInto(building, draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Durability::Draft);
        error.failed()) {
      fs::remove(draft, ec);
      removeCompanions(draft);
      return {Failure::Unusable, error.reason};
    }
  }
  syncPath(draft, O_RDONLY);
  fs::rename(draft, file, ec);
  if (ec) {
    OpenError error{Failure::Unusable, ec.message()};
    fs::remove(draft, ec);
    return error;
  }
  OpenError error = openExisting(connection, file, Durability::Fresh);
  if (error.failed()) error.failure = Failure::Unusable;
  return error;
}

// "file:" URI of a path, for the query parameters of sqlite3_open_v2.
std::string uriOf(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri += {'%', kHex[c >> 4], kHex[c & 0x0f]};
    }
  }
  return uri;
}

// Reads a database that cannot be written into a store in memory, trying in
// turn: with its log, the log's index kept in this process (no room on disk
// for the index); read-only with its log; as the main file lies on disk (a
// read-only folder where the index cannot be made). None of them writes.
OpenError copyIntoMemory(Connection& memory, const fs::path& file) {
  struct Attempt {
    std::string name;
    int flags;
    const char* setup;
  };
  if (OpenError error = checkHeader(file); error.failed()) return error;
  const Attempt attempts[] = {
      {uriOf(file), SQLITE_OPEN_READWRITE, "PRAGMA locking_mode = EXCLUSIVE"},
      {uriOf(file), SQLITE_OPEN_READONLY, nullptr},
      {uriOf(file) + "?immutable=1", SQLITE_OPEN_READONLY, nullptr},
  };
  OpenError error;
  for (const Attempt& attempt : attempts) {
    sqlite3* source = nullptr;
    int code = sqlite3_open_v2(attempt.name.c_str(), &source, attempt.flags | SQLITE_OPEN_URI, nullptr);
    if (code == SQLITE_OK) code = sqlite3_db_config(source, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (code == SQLITE_OK && attempt.setup != nullptr) {
      code = sqlite3_exec(source, attempt.setup, nullptr, nullptr, nullptr);
    }
    memory = std::make_unique<SqliteConnection>();
    error = code == SQLITE_OK ? memory->copyOf(source) : errorOf(source, code);
    sqlite3_close(source);
    if (!error.failed()) return error;
    memory.reset();
  }
  return error;
}

// A log or index that a store which does not write its file added beside it
// holds nothing, and is removed: made now, it would carry this run's
// permissions and could keep a later run, which may write, from writing.
void removeAddedCompanions(const fs::path& file, const SqlitePreferences::Companions& before) {
  std::error_code ec;
  const fs::path log = withSuffix(file, "-wal");
  if (!before.log && present(log) && fs::file_size(log, ec) == 0) fs::remove(log, ec);
  if (!before.index) fs::remove(withSuffix(file, "-shm"), ec);
}

// Writes what `source` holds into the new file `draft`, on disk when it
// returns; empty, or why it could not.
std::string writeCopy(sqlite3* source, const fs::path& draft) {
  sqlite3* copy = nullptr;
  int code = sqlite3_open_v2(draft.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A draft counts only once it is renamed into place: no journal, and one wait for the disk at the end.
  if (code == SQLITE_OK) code = sqlite3_exec(copy, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = sqlite3_exec(copy, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
  sqlite3_backup* backup = code == SQLITE_OK ? sqlite3_backup_init(copy, "main", source, "main") : nullptr;
  if (backup != nullptr) {
    code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
  }
  const std::string reason = code == SQLITE_DONE ? "" : sqlite3_errmsg(copy);
  sqlite3_close(copy);
  if (reason.empty()) syncPath(draft, O_RDONLY);
  return reason;
}

bool isDanglingLink(const fs::path& file) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(file, ec)) && !fs::exists(file, ec);
}

}  // namespace

SqlitePreferences::SqlitePreferences(fs::path file, std::function<std::time_t()> now)
    : file_(std::move(file)),
      now_(now ? std::move(now) : [] { return std::time(nullptr); }),
      companionsBefore_{present(withSuffix(file_, "-wal")), present(withSuffix(file_, "-shm"))} {
  std::error_code ec;
  const bool present = fs::exists(file_, ec);
  OpenError error;
  if (ec) {
    error = {Failure::Unusable, ec.message()};
  } else if (!present) {
    const bool dangling = isDanglingLink(file_);
    const fs::path target = dangling ? fs::read_symlink(file_, ec) : fs::path();
    error = createFresh(db_, file_);
    if (dangling && !error.failed()) {
      logWarning("preferences: " + file_.string() + " was a link to " + target.string() +
                 ", which does not exist; replaced the link with a fresh store");
    }
  } else if (error = openExisting(db_, file_); error.failure == Failure::Damaged) {
    const fs::path aside = moveAside(file_, now_(), ec);
    if (aside.empty()) {
      error = {Failure::Unusable,
               "damaged (" + error.reason + ") and cannot be moved aside: " + ec.message()};
    } else {
      logWarning("preferences: " + file_.string() + " is damaged (" + error.reason + "); moved it to " +
                 aside.string() + " and started a fresh store");
      error = createFresh(db_, file_);
    }
  }
  persistent_ = !error.failed();
  if (!persistent_ && present && !copyIntoMemory(db_, file_).failed()) {
    markUnsaved("cannot write " + file_.string() + " (" + error.reason + ")");
  } else if (!persistent_) {
    markUnsaved("cannot use " + file_.string() + " (" + error.reason + ")");
    if (openInto(db_, ":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY).failed()) {
      logError("preferences: cannot create an in-memory store either; nothing is kept");
    }
  }
  if (!persistent_) removeAddedCompanions(file_, companionsBefore_);
  if (db_) db_->reportDamagedRows();
}

SqlitePreferences::~SqlitePreferences() = default;

// What the file holds moves into memory; with `pending` the memory store is in
// a transaction that holds its writes so far. The file is closed and not
// written again.
void SqlitePreferences::moveIntoMemory(const std::string& reason, bool pending) {
  if (!sqlite3_get_autocommit(db_->db)) db_->exec(Statement::Rollback);
  Connection memory = std::make_unique<SqliteConnection>();
  if (memory->copyOf(db_->db).failed()) {
    logError("preferences: cannot copy " + file_.string() +
             " into memory; this run starts from an empty store");
    openInto(memory, ":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
  }
  db_ = std::move(memory);
  persistent_ = false;
  removeAddedCompanions(file_, companionsBefore_);
  if (db_ && pending) {
    db_->exec(Statement::Begin);
    for (const SqliteWrite& change : pending_) db_->apply(change);
  }
  markUnsaved("cannot write " + file_.string() + " (" + reason + ")");
}

void SqlitePreferences::write(const SqliteWrite& change) {
  if (!db_) return;
  if (inTransaction() && !begun_) begin();
  bool made = db_->apply(change);
  if (!made && persistent_) {
    moveIntoMemory(sqlite3_errmsg(db_->db), inTransaction());
    made = db_ && db_->apply(change);
  }
  if (made && inTransaction()) pending_.push_back(change);
  if (made && !inTransaction()) db_->committed();
  const bool saving = change.statement == Statement::SetInt || change.statement == Statement::SetText;
  if (!made && db_) db_->reportFailed(saving ? "save" : "delete", change.key);
}

// The file's transaction begins with the first write of the scope, so that
// what runs before it (a copy of the store, say) sees no open write.
void SqlitePreferences::beginTransaction() {
  pending_.clear();
  begun_ = false;
}

void SqlitePreferences::begin() {
  begun_ = true;
  if (db_ && !db_->exec(Statement::Begin) && persistent_) moveIntoMemory(sqlite3_errmsg(db_->db), true);
}

void SqlitePreferences::endTransaction(bool commit) {
  if (db_ && begun_ && !commit) db_->exec(Statement::Rollback);
  if (db_ && begun_ && commit && !db_->exec(Statement::Commit)) {
    if (persistent_) moveIntoMemory(sqlite3_errmsg(db_->db), true);
    if (db_ && !db_->exec(Statement::Commit)) db_->reportFailed("save", "a group of keys");
  } else if (db_ && begun_ && commit) {
    db_->committed();
  }
  pending_.clear();
  begun_ = false;
}

void SqlitePreferences::setInt(const std::string& key, int value) {
  write({Statement::SetInt, key, value, {}});
}

void SqlitePreferences::setString(const std::string& key, const std::string& value) {
  write({Statement::SetText, key, 0, value});
}

bool SqlitePreferences::hasKey(const std::string& key) {
  return db_ && db_->fetch(db_->use(Statement::Has).text(1, key), key);
}

void SqlitePreferences::deleteKey(const std::string& key) { write({Statement::Delete, key, 0, {}}); }

void SqlitePreferences::deleteAll() { write({Statement::DeleteAll, "every key", 0, {}}); }

bool SqlitePreferences::empty() {
  if (!db_) return true;
  Use any = db_->use(Statement::Any);
  return !db_->fetch(any, "any key");
}

std::optional<fs::path> SqlitePreferences::keepCopy(const std::string& tag) {
  if (!db_ || !persistent_) return std::nullopt;
  const fs::path copy = freeNameBeside(file_, tag, now_());
  const fs::path draft = withSuffix(copy, ".new");
  std::error_code ec;
  std::string reason = writeCopy(db_->db, draft);
  if (reason.empty()) fs::rename(draft, copy, ec);
  if (reason.empty() && ec) reason = ec.message();
  if (!reason.empty()) {
    fs::remove(draft, ec);
    logError("preferences: cannot keep a copy of " + file_.string() + " as " + copy.string() + ": " + reason);
    return std::nullopt;
  }
  syncFolderOf(copy);
  return copy;
}

std::optional<int> SqlitePreferences::findInt(const std::string& key) {
  if (!db_) return std::nullopt;
  Use find = db_->use(Statement::Find);
  if (!db_->fetch(find.text(1, key), key) || find.column(0) != "int") return std::nullopt;
  const sqlite3_int64 value = find.integerColumn(1);
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::string> SqlitePreferences::findString(const std::string& key) {
  if (!db_) return std::nullopt;
  Use find = db_->use(Statement::Find);
  if (!db_->fetch(find.text(1, key), key) || find.column(0) != "text") return std::nullopt;
  return std::string(find.column(2));
}

}  // namespace engine
