// A writer process is killed at random moments, over and over; every write it
// saw return must be in the file afterwards, and the file must never look damaged.
// In odd rounds each write is a transaction that first marks its round and
// index in "step": the mark and the value are found together or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/data_dir.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr int kRounds = 300;
constexpr int kRoundsPerFile = 10;  // then the file is deleted, so creation gets killed too
constexpr int kMaxKillDelayMicroseconds = 20000;
constexpr std::uint32_t kSeed = 20231115;

// Write number `index` of round `round`: even ones are ints, odd ones texts.
std::string keyOf(int index) { return "key-" + std::to_string(index); }
int intValueOf(int round, int index) { return round * 1000003 + index; }
std::string textValueOf(int round, int index) {
  return "round " + std::to_string(round) + " write " + std::to_string(index) + " 存档 'quoted'";
}

bool inTransactions(int round) { return round % 2 == 1; }

void writeValue(PreferencesStore& store, int round, int index) {
  if (index % 2 == 0) {
    store.setInt(keyOf(index), intValueOf(round, index));
  } else {
    store.setString(keyOf(index), textValueOf(round, index));
  }
}

bool holdsValue(PreferencesStore& store, int round, int index) {
  if (index % 2 == 0) return store.getInt(keyOf(index), -1) == intValueOf(round, index);
  return store.getString(keyOf(index)) == textValueOf(round, index);
}

// Writes from `first` on, reporting each write once it returned, until killed.
[[noreturn]] void runWriter(const fs::path& file, int round, int first, int reportFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Logger::instance().setStderrEnabled(false);
  SqlitePreferences store(file);
  for (int index = first; index < first + 1000000; ++index) {
    if (inTransactions(round)) {
      PreferencesTransaction step(store);
      store.setInt("step", intValueOf(round, index));
      writeValue(store, round, index);
      store.setInt("last", index);
    } else {
      writeValue(store, round, index);
      store.setInt("last", index);
    }
    if (write(reportFd, &index, sizeof index) != sizeof index) _exit(2);
  }
  _exit(0);
}

// Starts a writer, kills it after `delay`, and returns the writes it reported.
std::vector<int> killedWriter(const fs::path& file, int round, int first, std::chrono::microseconds delay) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    runWriter(file, round, first, fds[1]);
  }
  close(fds[1]);
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended by itself: " << status;

  std::vector<int> reported;
  int index = 0;
  while (read(fds[0], &index, sizeof index) == sizeof index) reported.push_back(index);
  close(fds[0]);
  return reported;
}

void removeStore(const fs::path& file) {
  for (const char* suffix :
       {"", "-wal", "-shm", "-journal", ".new", ".new-wal", ".new-shm", ".new-journal"}) {
    fs::remove(file.string() + suffix);
  }
}

TEST(PreferencesKill, EveryReportedWriteSurvivesAKillAndTheFileIsNeverDamaged) {
  TempDir dir;
  const fs::path file = dir.path() / kPreferencesFileName;
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> killDelay(0, kMaxKillDelayMicroseconds);

  std::map<int, int> roundOfWrite;  // reported write index -> round that wrote it
  int next = 0;
  for (int round = 0; round < kRounds; ++round) {
    if (round % kRoundsPerFile == 0) {
      removeStore(file);
      roundOfWrite.clear();
      next = 0;
    }
    for (int index : killedWriter(file, round, next, std::chrono::microseconds(killDelay(random)))) {
      roundOfWrite[index] = round;
      next = index + 1;
    }

    LogRecorder log;
    SqlitePreferences store(file);
    ASSERT_TRUE(store.persistent()) << "round " << round;
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines().front().text;
    for (const auto& [index, writer] : roundOfWrite) {
      ASSERT_TRUE(holdsValue(store, writer, index)) << "round " << round << ": write " << index << " is lost";
    }
    if (!roundOfWrite.empty()) {
      // The write after the last report may have landed before the kill.
      const int last = store.getInt("last", -1);
      ASSERT_TRUE(last == next - 1 || last == next) << "round " << round << ": last " << last;
      if (inTransactions(round)) {
        ASSERT_EQ(store.getInt("step") == intValueOf(round, next), holdsValue(store, round, next))
            << "round " << round << ": a torn transaction";
      }
    }
  }
}

}  // namespace
}  // namespace engine
