// The driver on a data folder it cannot write to: it plays on from what the
// store holds, says once that progress cannot be saved, and leaves the file
// as it was. (The window says the same in a message box.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "child_process.h"
#include "engine/data_dir.h"
#include "engine/preferences.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;

// With a fixed start time the printed values don't depend on the day or hour the test runs.
constexpr const char* kStart = "2027-01-01 10:00:00";
// TiLiNum is printed before and after a level is started, and the tests expect it to drop by 5
// between the two. The first wait puts the first prints at 3.000, which the tests look for.
constexpr const char* kPlay =
    "wait 3\npref TiLiNum\npref UserId\ntap **/btnStart\nwait 0.5\ntap **/btnStartChapter1\nwait 0.5\n"
    "tap **/glistLevels/[0]\nwait 3\npref TiLiNum\nquit\n";

int count(const std::string& text, const std::string& fragment) {
  int n = 0;
  // The search goes on one character after a match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

class UnsavedRun : public ::testing::Test {
 protected:
  // Runs the driver on `dataDir`; its error output comes with its standard output.
  std::string drive(const fs::path& dataDir, const std::function<void()>& inChild = nullptr) {
    ChildProcess child(testing_support::programPath("velmora-drive"),
                       {"--data-dir", dataDir.string(), "--start", kStart, script_.string()}, {}, inChild);
    const std::string output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output;
    return output;
  }

  testing_support::TempDir dir_;
  // Declared after dir_, since members are initialised in that order and this one writes into the
  // folder.
  fs::path script_ = dir_.write("play", kPlay);
};

TEST_F(UnsavedRun, ADataFolderThatIsAFileIsNamedOnceAndTheGamePlaysInMemory) {
  const fs::path folder = dir_.write("plain", "not a folder");
  const std::string output = drive(folder);
  EXPECT_EQ(count(output, "progress cannot be saved"), 1) << output;
  EXPECT_EQ(count(output, "error: preferences: the data folder " + folder.string() + " cannot be used"), 1)
      << output;
  EXPECT_NE(output.find("3.000 pref: TiLiNum = 50\n"), std::string::npos) << output;
  // The line break in the fragment ends the number, so 450 would not pass for 45.
  EXPECT_NE(output.find(" pref: TiLiNum = 45\n"), std::string::npos) << output;
  EXPECT_EQ(testing_support::readBytes(folder), "not a folder");
}

TEST_F(UnsavedRun, AStoreThatIsAFifoIsNamedOnceAndTheGamePlaysInMemory) {
  const fs::path folder = dir_.path() / "data";
  fs::create_directories(folder);
  const fs::path file = folder / engine::kPreferencesFileName;
  // Opening a fifo can block until another process opens its other end, so the driver has to
  // notice the file's kind.
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  const std::string output = drive(folder);
  EXPECT_EQ(count(output, "progress cannot be saved"), 1) << output;
  EXPECT_EQ(count(output, "error: preferences: cannot use " + file.string() + " (not a regular file)"), 1)
      << output;
  EXPECT_NE(output.find(" pref: TiLiNum = 45\n"), std::string::npos) << output;
  EXPECT_TRUE(fs::is_fifo(file));
}

TEST_F(UnsavedRun, AFullDiskKeepsWhatTheStoreHoldsAndWritesNothing) {
  const fs::path folder = dir_.path() / "data";
  // This first run only creates the store, with the UserId read from it below.
  drive(folder);
  const fs::path file = folder / engine::kPreferencesFileName;
  // The temporary closes the store at the end of the statement, before it is read. 37 differs from
  // the 50 of a new game, so the second run shows whether it read the store.
  engine::SqlitePreferences(file).setInt("TiLiNum", 37);
  const auto saved = testing_support::storeRows(file);

  const std::string output = drive(folder, [] {
    // A size limit of 0 makes writes to regular files fail, but the signal sent with it would end
    // the process unless ignored. Output through the pipe is not limited.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
  });
  EXPECT_EQ(count(output, "progress cannot be saved"), 1) << output;
  EXPECT_EQ(count(output, "error: preferences: cannot write " + file.string()), 1) << output;
  EXPECT_NE(output.find("3.000 pref: TiLiNum = 37\n"), std::string::npos) << output;
  EXPECT_NE(output.find("3.000 pref: UserId = " + saved.at("UserId").substr(5) + "\n"), std::string::npos)
      << output;
  EXPECT_NE(output.find(" pref: TiLiNum = 32\n"), std::string::npos) << output;
  // The 32 reached in play must not have come into the file.
  EXPECT_EQ(testing_support::storeRows(file), saved);
}

}  // namespace
