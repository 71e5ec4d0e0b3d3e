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
#include <set>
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

// From now on no file of this process grows: writes fail as on a full disk.
void noRoomToWrite() {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Runs `body` in a child process of this one, so that a limit or another user
// does not reach the test runner; returns what the child found wrong (empty
// when nothing). The child works on this process's files.
std::string inChild(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string failure = body();
    const bool told = write(fds[1], failure.data(), failure.size()) == static_cast<ssize_t>(failure.size());
    _exit(told ? 0 : 1);
  }
  close(fds[1]);
  std::string failure;
  char buffer[256];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
    failure.append(buffer, static_cast<std::size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child ended with status " + std::to_string(status);
  return failure;
}

std::size_t errors(const LogRecorder& log) {
  std::size_t count = 0;
  for (const auto& line : log.lines()) count += line.level == LogLevel::Error;
  return count;
}

// TiLiNum 37, UserId "saved id" and "gone"; then, when `lastWriteStillInItsLog`,
// TiLiNum 41 from a run killed before it checkpointed, found only in the log.
void writeSavedStore(const fs::path& file, bool lastWriteStillInItsLog) {
  {
    SqlitePreferences store(file);
    store.setInt("TiLiNum", 37);
    store.setString("UserId", "saved id");
    store.setInt("gone", 1);
  }
  if (lastWriteStillInItsLog) {
    if (fork() == 0) {
      auto store = new SqlitePreferences(file);  // never closed
      store->setInt("TiLiNum", 41);
      _exit(0);
    }
    wait(nullptr);
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
  }
}

// The names of the files in `dir`.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

struct Unwritable {
  const char* name;
  bool fullBeforeOpen;          // else the disk fills while the store is open
  bool lastWriteStillInItsLog;  // the last run was killed: its last write is only in the log
};

void PrintTo(const Unwritable& c, std::ostream* os) { *os << c.name; }

class UnwritableStore : public ::testing::TestWithParam<Unwritable> {
 protected:
  void SetUp() override { writeSavedStore(file_, GetParam().lastWriteStillInItsLog); }

  TempDir dir_;
  fs::path file_ = dir_.path() / kPreferencesFileName;
};

TEST_P(UnwritableStore, GoesOnInMemoryFromWhatTheFileHoldsSaysSoOnceAndLeavesTheFileAlone) {
  const std::set<std::string> names = namesIn(dir_.path());
  const std::string bytes = readBytes(file_) + readBytes(file_.string() + "-wal");
  const auto rows = storeRows(file_);
  const int saved = GetParam().lastWriteStillInItsLog ? 41 : 37;
  const std::string failure = inChild([&]() -> std::string {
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
  EXPECT_EQ(failure, "");
  EXPECT_EQ(namesIn(dir_.path()), names);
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

// A file that its player may read but not write: the store's open leaves
// nothing beside it (a log or index made now would be read-only too, and keep
// the run after the permission is mended from saving).
class ReadOnlyFile : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    writeSavedStore(file_, GetParam());
    fs::permissions(dir_.path(), fs::perms::all);  // so that its player could make files beside it
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }

  TempDir dir_;
  fs::path file_ = dir_.path() / kPreferencesFileName;
};

TEST_P(ReadOnlyFile, IsReadIntoMemoryAndLeavesNothingBesideIt) {
  const std::set<std::string> names = namesIn(dir_.path());
  const std::string bytes = readBytes(file_) + readBytes(file_.string() + "-wal");
  const std::string failure = inChild([&]() -> std::string {
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) return "cannot run as another user";
    LogRecorder log;
    SqlitePreferences store(file_);
    if (store.persistent()) return "the store claims to save";
    if (store.getInt("TiLiNum") != (GetParam() ? 41 : 37)) return "the file was not read";
    store.setInt("TiLiNum", 12);
    if (store.getInt("TiLiNum") != 12) return "writes are not kept in memory";
    if (errors(log) != 1) return "not said once";
    return {};
  });
  EXPECT_EQ(failure, "");
  EXPECT_EQ(namesIn(dir_.path()), names);
  EXPECT_EQ(readBytes(file_) + readBytes(file_.string() + "-wal"), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyFile, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "LastWriteStillInItsLog" : "Checkpointed");
});

}  // namespace
}  // namespace engine
