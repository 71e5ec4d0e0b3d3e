// A store that can be read but not written: what the file holds is read into
// memory, the run goes on there, the file is left as it was, and it is said once.
// No room to write is made with a file-size limit of 0, which binds root too.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/data_dir.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "store_files.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::storeRows;
using testing_support::TempDir;

// Until roomToWrite(), no file of this process grows: writes fail as on a full disk.
void noRoomToWrite() {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &limit);
}

void roomToWrite() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Runs `body` in a child process, so that the limit does not reach the test
// runner; the child reports what went wrong on stderr.
#define EXPECT_IN_CHILD(body)                                                \
  EXPECT_EXIT(                                                               \
      {                                                                      \
        const std::string failure = (body)();                                \
        roomToWrite();                                                       \
        if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str()); \
        std::fflush(stderr);                                                 \
        _exit(failure.empty() ? 0 : 1);                                      \
      },                                                                     \
      ::testing::ExitedWithCode(0), "")

std::size_t errors(const LogRecorder& log) {
  std::size_t count = 0;
  for (const auto& line : log.lines()) count += line.level == LogLevel::Error;
  return count;
}

struct Unwritable {
  const char* name;
  bool fullBeforeOpen;          // else the disk fills while the store is open
  bool lastWriteStillInItsLog;  // the last run was killed: its last write is only in the log
};

void PrintTo(const Unwritable& c, std::ostream* os) { *os << c.name; }

class UnwritableStore : public ::testing::TestWithParam<Unwritable> {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    {
      SqlitePreferences store(file_);
      store.setInt("TiLiNum", 37);
      store.setString("UserId", "saved id");
      store.setInt("gone", 1);
    }
    if (GetParam().lastWriteStillInItsLog) {
      if (fork() == 0) {
        auto store = new SqlitePreferences(file_);  // never closed
        store->setInt("TiLiNum", 41);
        _exit(0);
      }
      wait(nullptr);
      ASSERT_GT(fs::file_size(file_.string() + "-wal"), 0u);
    }
  }

  TempDir dir_;
  fs::path file_ = dir_.path() / kPreferencesFileName;
};

TEST_P(UnwritableStore, GoesOnInMemoryFromWhatTheFileHoldsSaysSoOnceAndLeavesTheFileAlone) {
  const std::string bytes = readBytes(file_) + readBytes(file_.string() + "-wal");
  const auto rows = storeRows(file_);
  const int saved = GetParam().lastWriteStillInItsLog ? 41 : 37;
  EXPECT_IN_CHILD([&]() -> std::string {
    LogRecorder log;
    std::string heard;
    if (GetParam().fullBeforeOpen) noRoomToWrite();
    SqlitePreferences store(file_);
    store.setUnsavedListener([&](const std::string& reason) { heard += reason + "|"; });
    if (!GetParam().fullBeforeOpen) {
      if (!store.persistent() || !heard.empty()) return "the store could not save before the disk filled";
      noRoomToWrite();
    }
    if (store.getInt("TiLiNum") != saved || store.getString("UserId") != "saved id")
      return "the file was not read";
    {
      PreferencesTransaction group(store);
      store.setString("UserId", "new");
      store.deleteKey("gone");
      store.setInt("TiLiNum", 12);
    }
    store.setString("after", "the group");
    if (store.persistent()) return "the store claims to save";
    if (store.getInt("TiLiNum") != 12 || store.getString("UserId") != "new" || store.hasKey("gone") ||
        store.getString("after") != "the group") {
      return "writes are not kept in memory";
    }
    if (errors(log) != 1 || log.lines().size() != 1)
      return "not said once: " + std::to_string(log.lines().size());
    if (log.lines()[0].text.find(file_.string()) == std::string::npos)
      return "no file named: " + log.lines()[0].text;
    if (heard != store.unsavedReason() + "|") return "the listener heard: " + heard;
    return {};
  });
  EXPECT_EQ(readBytes(file_) + readBytes(file_.string() + "-wal"), bytes);
  EXPECT_EQ(storeRows(file_), rows);
  EXPECT_EQ(rows.at("TiLiNum"), "int:" + std::to_string(saved));
}

const Unwritable kUnwritable[] = {
    {"DiskFullAtStart", true, false},
    {"DiskFullAtStartAfterAKill", true, true},
    {"DiskFillsDuringTheRun", false, false},
    {"DiskFillsDuringTheRunAfterAKill", false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableStore, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
