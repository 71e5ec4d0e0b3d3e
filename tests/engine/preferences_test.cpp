/*
 * Runs one set of behaviour tests against both the in-memory store and the SQLite store, then
 * checks what concerns the file: which values survive reopening, when a transaction reaches the
 * disk, how damaged files are moved aside, and when the store falls back to memory. The SQLite
 * fixture passes in a fixed clock, so the names of moved files are known beforehand. Tests that
 * alter a file do it while no store has it open, and a log recorder created before the opening
 * catches what that opening reports.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/data_dir.h"
#include "engine/log.h"
#include "store_files.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// ---- one table of behaviours, run against every store

struct MemoryFactory {
  std::unique_ptr<PreferencesStore> make() { return std::make_unique<MemoryPreferences>(); }
};

// Owns the folder of the store it makes, so it has to outlive that store.
struct SqliteFactory {
  TempDir dir;
  std::unique_ptr<PreferencesStore> make() {
    auto store = std::make_unique<SqlitePreferences>(dir.path() / kPreferencesFileName);
    EXPECT_TRUE(store->persistent());
    return store;
  }
};

template <typename Factory>
class PreferencesBehaviour : public ::testing::Test {
 protected:
  // The order of these members matters: the store is made from the factory, and destruction runs
  // backwards, so a SQLite store closes before the folder it lives in goes away.
  Factory factory_;
  std::unique_ptr<PreferencesStore> owned_ = factory_.make();
  PreferencesStore& store_ = *owned_;
};

using Stores = ::testing::Types<MemoryFactory, SqliteFactory>;
class StoreNames {
 public:
  // GoogleTest calls this for each type in `Stores`; without it the suites would be told apart by
  // number only.
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryFactory> ? "Memory" : "Sqlite";
  }
};
TYPED_TEST_SUITE(PreferencesBehaviour, Stores, StoreNames);

// Used both as values and as keys. The entries must stay distinct, because the key test stores
// each one's position under it.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "plain",
    "it's \"quoted\"",
    "'); DROP TABLE preferences; --",
    "中文文本：你好，世界",
    "emoji 😷🦠 and tabs\tand\nnewlines",
    "%s %d ?1 :name @x $y",
};

TYPED_TEST(PreferencesBehaviour, IntsKeepTheirFull32BitRange) {
  for (int value : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
    this->store_.setInt("n", value);
    // The fallback 7 is not among the values, so a lost value cannot pass for a stored one.
    EXPECT_EQ(this->store_.getInt("n", 7), value);
  }
}

TYPED_TEST(PreferencesBehaviour, TextsComeBackByteForByte) {
  for (const std::string& text : kAwkwardTexts) {
    this->store_.setString("t", text);
    EXPECT_EQ(this->store_.getString("t", "fallback"), text);
  }
}

TYPED_TEST(PreferencesBehaviour, AwkwardKeysAreDistinctKeys) {
  for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i)
    this->store_.setInt(kAwkwardTexts[i], static_cast<int>(i));
  // If keys were compared without regard to case or trailing spaces, this write or the next would
  // replace the number stored under "plain", and the loop below would get -1 instead of 1.
  this->store_.setString("Plain", "case matters");
  this->store_.setString("plain ", "spaces matter");
  // Reading starts only after all keys are written, so two keys that fell together would show the
  // later one's position.
  for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
    EXPECT_TRUE(this->store_.hasKey(kAwkwardTexts[i])) << kAwkwardTexts[i];
    EXPECT_EQ(this->store_.getInt(kAwkwardTexts[i], -1), static_cast<int>(i)) << kAwkwardTexts[i];
  }
  EXPECT_EQ(this->store_.getString("Plain"), "case matters");
  EXPECT_EQ(this->store_.getString("plain "), "spaces matter");
}

TYPED_TEST(PreferencesBehaviour, MissingKeysYieldTheFallback) {
  EXPECT_FALSE(this->store_.hasKey("absent"));
  EXPECT_EQ(this->store_.getInt("absent"), 0);
  EXPECT_EQ(this->store_.getInt("absent", -5), -5);
  EXPECT_EQ(this->store_.getString("absent"), "");
  EXPECT_EQ(this->store_.getString("absent", "none"), "none");
}

TYPED_TEST(PreferencesBehaviour, AStoredEmptyTextIsNotMissing) {
  // Both the key and the value are empty; `hasKey` and the fallback tell this apart from a key
  // that was never written.
  this->store_.setString("", "");
  EXPECT_TRUE(this->store_.hasKey(""));
  EXPECT_EQ(this->store_.getString("", "fallback"), "");
}

TYPED_TEST(PreferencesBehaviour, WritingTheOtherTypeReplacesTheValue) {
  this->store_.setInt("k", 5);
  this->store_.setString("k", "five");
  // A key holds one value with one type, so the number must be gone, not hidden behind the text.
  EXPECT_EQ(this->store_.getInt("k", -1), -1);
  EXPECT_EQ(this->store_.getString("k", "x"), "five");

  this->store_.setInt("k", 6);
  EXPECT_EQ(this->store_.getString("k", "x"), "x");
  EXPECT_EQ(this->store_.getInt("k", -1), 6);
  EXPECT_TRUE(this->store_.hasKey("k"));
}

TYPED_TEST(PreferencesBehaviour, ATextThatLooksLikeANumberStaysAText) {
  this->store_.setString("digits", "12");
  EXPECT_EQ(this->store_.getInt("digits", -1), -1);
  this->store_.setInt("number", 12);
  EXPECT_EQ(this->store_.getString("number", "none"), "none");
}

TYPED_TEST(PreferencesBehaviour, DeleteKeyRemovesOnlyThatKey) {
  this->store_.setInt("a", 1);
  this->store_.setString("b", "two");
  this->store_.deleteKey("a");
  // Deleting an absent key is allowed and changes nothing.
  this->store_.deleteKey("never there");
  EXPECT_FALSE(this->store_.hasKey("a"));
  EXPECT_EQ(this->store_.getInt("a", -1), -1);
  EXPECT_EQ(this->store_.getString("b"), "two");
}

TYPED_TEST(PreferencesBehaviour, DeleteAllEmptiesTheStoreWhichStaysUsable) {
  this->store_.setInt("a", 1);
  this->store_.setString("b", "two");
  this->store_.deleteAll();
  EXPECT_FALSE(this->store_.hasKey("a"));
  EXPECT_FALSE(this->store_.hasKey("b"));
  this->store_.setInt("a", 3);
  EXPECT_EQ(this->store_.getInt("a"), 3);
}

// ---- transactions

struct Abandoned {};

TYPED_TEST(PreferencesBehaviour, ATransactionsWritesReadBackInsideItAndStayAfterIt) {
  this->store_.setInt("gone", 1);
  {
    PreferencesTransaction outer(this->store_);
    this->store_.setInt("a", 1);
    {
      PreferencesTransaction inner(this->store_);
      this->store_.setString("b", "two");
      this->store_.deleteKey("gone");
    }
    // The inner scope has ended but the outer one is still open, and the inner writes must already
    // be readable.
    EXPECT_EQ(this->store_.getString("b"), "two");
    EXPECT_FALSE(this->store_.hasKey("gone"));
  }
  EXPECT_EQ(this->store_.getInt("a"), 1);
  EXPECT_EQ(this->store_.getString("b"), "two");
  EXPECT_FALSE(this->store_.hasKey("gone"));
}

TYPED_TEST(PreferencesBehaviour, AScopeLeftByAnExceptionUndoesTheWholeTransaction) {
  this->store_.setInt("kept", 7);
  this->store_.setString("text", "before");
  try {
    PreferencesTransaction outer(this->store_);
    this->store_.setInt("kept", 8);
    this->store_.setInt("new", 1);
    try {
      PreferencesTransaction inner(this->store_);
      this->store_.deleteAll();
      // The exception is caught inside the outer scope, which therefore ends normally. The inner
      // failure alone must doom the whole transaction.
      throw Abandoned{};
    } catch (const Abandoned&) {
    }
    // Written after the failure but still within the doomed transaction, so this is undone as well
    // and "text" reads "before" again.
    this->store_.setString("text", "after the inner scope failed");
  } catch (const Abandoned&) {
  }
  EXPECT_EQ(this->store_.getInt("kept"), 7);
  EXPECT_EQ(this->store_.getString("text"), "before");
  EXPECT_FALSE(this->store_.hasKey("new"));

  // The store takes the next transaction as usual.
  {
    PreferencesTransaction next(this->store_);
    this->store_.setInt("new", 2);
  }
  EXPECT_EQ(this->store_.getInt("new"), 2);
}

// ---- the SQLite file

// 2023-11-15 06:13:20 in the tests' time zone.
constexpr std::time_t kDamageTime = 1700000000;
// The same moment as it appears in the names of moved files and kept copies; change it together
// with `kDamageTime`.
constexpr const char* kStamp = "20231115-061320";

// The store as a later run leaves it: a store that is not new checkpoints its
// log into the file when it closes.
void checkpoint(const fs::path& file) { SqlitePreferences reopened(file); }

// A real store holding enough text to span many pages.
void writeLargeStore(const fs::path& file) {
  {
    // 400 texts of 300 bytes are 120000 bytes, about 30 pages of 4096 bytes, so damage in the
    // middle of the file hits stored rows.
    SqlitePreferences store(file);
    for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
  }
  checkpoint(file);
}

// The fixed seed gives the same bytes on each run, so a failing case can be repeated.
std::string randomBytes(std::size_t size) {
  std::mt19937 random(1234);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

class SqliteStore : public ::testing::Test {
 protected:
  // A caller that does not keep the result, as in `open()->setInt("a", 1)`, closes the store at
  // the end of that statement.
  std::unique_ptr<SqlitePreferences> open() {
    return std::make_unique<SqlitePreferences>(file_, [] { return kDamageTime; });
  }
  // The suffix may be a companion file's ending or a counter: "-wal" gives a name ending in
  // ".damaged-20231115-061320-wal", and "-1" one ending in "-061320-1".
  fs::path aside(const std::string& suffix = "") const {
    return fs::path(file_.string() + ".damaged-" + kStamp + suffix);
  }
  static std::size_t warnings(const LogRecorder& log) {
    std::size_t count = 0;
    for (const auto& line : log.lines()) count += line.level == LogLevel::Warning;
    return count;
  }

  // Must stay above `file_`, whose initializer uses it.
  TempDir dir_;
  fs::path file_ = dir_.path() / kPreferencesFileName;
};

TEST_F(SqliteStore, ReopeningKeepsEveryValueAndItsType) {
  {
    auto store = open();
    store->setInt("max", INT_MAX);
    store->setInt("min", INT_MIN);
    store->setString("empty", "");
    store->setInt("replaced", 1);
    store->setString("replaced", "by text");
    store->setInt("gone", 1);
    store->deleteKey("gone");
    // The "text:" prefix keeps these keys apart from the ones above; the empty text, for example,
    // is stored under "text:".
    for (const std::string& text : kAwkwardTexts) store->setString("text:" + text, text);
  }
  LogRecorder log;
  auto store = open();
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->getInt("max"), INT_MAX);
  EXPECT_EQ(store->getInt("min"), INT_MIN);
  EXPECT_TRUE(store->hasKey("empty"));
  EXPECT_EQ(store->getString("empty", "x"), "");
  EXPECT_EQ(store->getString("replaced"), "by text");
  EXPECT_EQ(store->getInt("replaced", -1), -1);
  EXPECT_FALSE(store->hasKey("gone"));
  for (const std::string& text : kAwkwardTexts) EXPECT_EQ(store->getString("text:" + text, "x"), text);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SqliteStore, ATransactionReachesTheFileWhenItsOutermostScopeEnds) {
  testing_support::TempDir scratch;
  auto store = open();
  store->setInt("before", 1);
  {
    PreferencesTransaction outer(*store);
    store->setInt("a", 1);
    {
      PreferencesTransaction inner(*store);
      store->setString("b", "two");
    }
    // Only the outer scope is open now, yet "b" must not be in the file: the end of an inner scope
    // commits nothing.
    EXPECT_EQ(testing_support::storeRowsIfKilledNow(file_, scratch.path()), (std::map<std::string, std::string>{{"before", "int:1"}}));
  }
  EXPECT_EQ(testing_support::storeRowsIfKilledNow(file_, scratch.path()),
            (std::map<std::string, std::string>{{"a", "int:1"}, {"b", "text:two"}, {"before", "int:1"}}));
}

TEST_F(SqliteStore, DeleteAllIsKeptAcrossReopen) {
  {
    auto store = open();
    store->setInt("a", 1);
    store->deleteAll();
  }
  EXPECT_FALSE(open()->hasKey("a"));
}

TEST_F(SqliteStore, ANewStoreLogsNothingAndLeavesNoDraftBehind) {
  LogRecorder log;
  // The temporary store closes here, so the checks below see what a finished first run leaves
  // behind.
  open()->setInt("a", 1);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(fs::exists(file_.string() + ".new"));
}

// A new store waits for the disk once, when it is made: its log is not
// checkpointed into the file (which a power cut could tear) until the log holds
// as much as a store checkpoints; closed before, a later run checkpoints it.
TEST_F(SqliteStore, ANewStoreLeavesItsFileAsMadeUntilItsLogHoldsACheckpointsWorth) {
  std::string made;
  {
    auto store = open();
    // Taken after the store is made but before the first write, as the state the file has to keep.
    made = readBytes(file_);
    store->setInt("a", 1);
    // Declared after `store` and so destroyed before it: the group is committed while the store is
    // still open.
    PreferencesTransaction group(*store);
    store->setString("b", "two");
  }
  EXPECT_EQ(readBytes(file_), made);
  // This store is no longer new. It finds "b" through the log and checkpoints when it closes,
  // which is why the file differs on the next line.
  EXPECT_EQ(open()->getString("b"), "two");
  EXPECT_NE(readBytes(file_), made);

  // Removing the log too matters, since the next opening must make a new store and not meet the
  // log of the old one.
  for (const char* suffix : {"", "-wal"}) fs::remove(file_.string() + suffix);
  auto store = open();
  made = readBytes(file_);
  // Each write is its own transaction and adds at least one page to the log, so 1200 of them pass
  // SQLite's default limit of 1000 pages while the store is still open.
  for (int i = 0; i < 1200; ++i) store->setInt("a", i);
  EXPECT_NE(readBytes(file_), made);
  EXPECT_EQ(store->getInt("a"), 1199);
}

TEST_F(SqliteStore, ADraftLeftByACrashIsDiscarded) {
  // Neither file is a valid database or journal, so the store can only come up clean if it drops
  // them instead of using them.
  writeBytes(file_.string() + ".new", "half-built database");
  writeBytes(file_.string() + ".new-journal", "its journal");
  LogRecorder log;
  auto store = open();
  EXPECT_TRUE(store->persistent());
  EXPECT_FALSE(fs::exists(file_.string() + ".new"));
  EXPECT_FALSE(fs::exists(file_.string() + ".new-journal"));
  EXPECT_TRUE(log.lines().empty());
}

struct Damage {
  const char* name;
  std::function<void(const fs::path& file)> make;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedFile : public SqliteStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsMovedAsideWithOneWarningAndAFreshStoreWorks) {
  GetParam().make(file_);
  // Read after the damage and before the opening, to prove below that the file was moved aside
  // unchanged.
  const std::string damagedBytes = readBytes(file_);
  LogRecorder log;
  {
    auto store = open();
    EXPECT_TRUE(store->persistent());
    // "key1" is one of the keys `writeLargeStore` writes; the new store must start empty rather
    // than keep rows from the damaged file.
    EXPECT_FALSE(store->hasKey("key1"));
    store->setString("after", "recovery");
  }
  EXPECT_EQ(readBytes(aside()), damagedBytes);
  ASSERT_EQ(warnings(log), 1u);
  EXPECT_EQ(log.lines().size(), 1u);
  // The moved file's name begins with the store's own path, so the added space is needed to show
  // that the path itself is named too.
  EXPECT_NE(log.lines()[0].text.find(file_.string() + " "), std::string::npos) << log.lines()[0].text;
  EXPECT_NE(log.lines()[0].text.find(aside().string()), std::string::npos) << log.lines()[0].text;

  // The second opening must be silent: the damage is reported once, not on each start.
  log.clear();
  EXPECT_EQ(open()->getString("after"), "recovery");
  EXPECT_TRUE(log.lines().empty());
}

const Damage kDamages[] = {
    {"RandomBytes", [](const fs::path& file) { writeBytes(file, randomBytes(8192)); }},
    {"EmptyFile", [](const fs::path& file) { writeBytes(file, ""); }},
    {"TextFile", [](const fs::path& file) { writeBytes(file, "volume=7\nlanguage=zh\n"); }},
    {"TruncatedDatabase",
     [](const fs::path& file) {
       writeLargeStore(file);
       // The first half keeps a valid header, so the file still looks like a database.
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"KeyOutOfOrder",  // one bit flipped in a key: the rows are whole, only their order is broken
     [](const fs::path& file) {
       {
         SqlitePreferences store(file);
         // The keys are written in sorted order, and the one changed below is the second.
         for (const char* key : {"InitState", "IsHelpPlayed", "IsXunZhangGet", "TiLiNum"}) store.setInt(key, 1);
       }
       // A new store leaves its writes in the log when it closes. Without this step the key would
       // not be in the main file and the search below would fail.
       checkpoint(file);
       std::string bytes = readBytes(file);
       const std::size_t key = bytes.find("IsHelpPlayed");
       ASSERT_NE(key, std::string::npos);
       // 'I' is 0x49 and a tab is 0x09, one bit apart. The key now sorts before "InitState"
       // although its place comes after it. `find` returns the first match, so a second copy of
       // the key elsewhere in the file stays as it was.
       bytes[key] = '\t';
       writeBytes(file, bytes);
     }},
    {"OverwrittenPage",  // the header is intact: only the integrity check finds it
     [](const fs::path& file) {
       writeLargeStore(file);
       std::string bytes = readBytes(file);
       const std::string noise = randomBytes(4096);
       // The division and multiplication round the middle down to a multiple of 4096: for 126976
       // bytes the half is 63488, which becomes 61440. The noise has the same length as what it
       // replaces, so the file size stays the same.
       bytes.replace(bytes.size() / 2 / 4096 * 4096, noise.size(), noise);
       writeBytes(file, bytes);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStore, ATakenAsideNameGetsACounter) {
  writeBytes(aside(), "earlier damage");
  writeBytes(file_, "first");
  // Moves "first" aside and leaves a fresh store in its place, which the next write turns into
  // damage again. The clock stands still, so all three names compete for the same stamp.
  open();
  writeBytes(file_, "second");
  open();
  EXPECT_EQ(readBytes(aside()), "earlier damage");
  EXPECT_EQ(readBytes(aside("-1")), "first");
  EXPECT_EQ(readBytes(aside("-2")), "second");
}

TEST_F(SqliteStore, TheLogAndJournalMoveAsideWithTheFile) {
  writeBytes(file_, randomBytes(4096));
  writeBytes(file_.string() + "-wal", "its log");
  writeBytes(file_.string() + "-journal", "its journal");
  writeBytes(file_.string() + "-shm", "its index");
  LogRecorder log;
  open()->setInt("a", 1);
  EXPECT_EQ(readBytes(aside("-wal")), "its log");
  EXPECT_EQ(readBytes(aside("-journal")), "its journal");
  // The "-shm" file is SQLite's index into the log and can be rebuilt from it, so it is not kept
  // with the damaged files.
  EXPECT_FALSE(fs::exists(aside("-shm")));
  // Three files are set aside, but they count as one event with one warning.
  EXPECT_EQ(warnings(log), 1u);
}

TEST_F(SqliteStore, AKeptCopyHoldsWhatTheStoreHoldsAndATakenNameGetsACounter) {
  const fs::path copy = file_.string() + ".kept-" + kStamp;
  auto store = open();
  EXPECT_TRUE(store->empty());
  store->setInt("TiLiNum", 37);
  EXPECT_FALSE(store->empty());
  EXPECT_EQ(store->keepCopy("kept"), copy);
  // Changed between the two copies: the first must still hold 37 and the second 50, so a later
  // copy neither overwrites nor updates an earlier one.
  store->setInt("TiLiNum", 50);
  EXPECT_EQ(store->keepCopy("kept"), fs::path(copy.string() + "-1"));
  EXPECT_EQ(testing_support::storeRows(copy), (std::map<std::string, std::string>{{"TiLiNum", "int:37"}}));
  EXPECT_EQ(testing_support::storeRows(copy.string() + "-1").at("TiLiNum"), "int:50");
  EXPECT_FALSE(fs::exists(copy.string() + ".new"));
  // A memory store has no file to copy and returns no path.
  EXPECT_FALSE(MemoryPreferences().keepCopy("kept"));
}

// Nothing that is not damage is ever moved: the store lives in memory instead.
struct Unusable {
  const char* name;
  std::function<fs::path(const fs::path& dir)> make;  // returns the store's file
};

void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }

class UnusableLocation : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableLocation, FallsBackToMemoryWithAnError) {
  TempDir dir;
  const fs::path file = GetParam().make(dir.path());
  LogRecorder log;
  SqlitePreferences store(file);
  EXPECT_FALSE(store.persistent());
  store.setString("k", "still works");
  EXPECT_EQ(store.getString("k"), "still works");
  EXPECT_TRUE(store.hasKey("k"));
  EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
  // Moving a file aside is reported as a warning, so errors alone mean that nothing was taken for
  // damage.
  for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
  // Looks at the files as well as the log, in case something was moved without a word.
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << entry.path();
  }
}

const Unusable kUnusable[] = {
    {"MissingFolder", [](const fs::path& dir) { return dir / "missing" / kPreferencesFileName; }},
    {"FolderIsAFile",
     [](const fs::path& dir) {
       writeBytes(dir / "plain", "x");
       return dir / "plain" / kPreferencesFileName;
     }},
    {"FileIsAFolder",
     [](const fs::path& dir) {
       fs::create_directory(dir / kPreferencesFileName);
       return dir / kPreferencesFileName;
     }},
    {"FileIsAFifo",  // reading it would wait for a writer for ever
     [](const fs::path& dir) {
       // A fifo has a name in the folder like a regular file, so the store has to look at the file
       // type before it opens or reads it.
       mkfifo((dir / kPreferencesFileName).c_str(), 0644);
       return dir / kPreferencesFileName;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnusableLocation, ::testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
