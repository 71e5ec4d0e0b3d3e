// One game per data folder, with the real programs as separate processes: a
// second window or driver is refused while the first runs, also when a lock
// file was deleted, and a killed first copy leaves nothing behind that keeps
// the next one out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/temp_dir.h"

namespace {

constexpr const char* kDummyDrivers[] = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

class SingleCopy : public ::testing::Test {
 protected:
  // A program with its arguments, on SDL's dummy drivers.
  struct Run {
    const char* program;
    std::vector<std::string> args;
  };
  // A driver that reads its script from the pipe ChildProcess never writes: it runs until killed.
  Run waitingDriver() const { return {"velmora-drive", {"--data-dir", data_.path().string(), "/dev/stdin"}}; }
  Run shortDriver() const {
    return {"velmora-drive", {"--data-dir", data_.path().string(), script_.string()}};
  }
  Run window() const { return {"velmora", {"--data-dir", data_.path().string(), "--no-sound"}}; }

  static std::unique_ptr<testing_support::ChildProcess> start(const Run& run) {
    return std::make_unique<testing_support::ChildProcess>(testing_support::programPath(run.program),
                                                           run.args, std::filesystem::path(), [] {
                                                             for (const char* entry : kDummyDrivers)
                                                               putenv(const_cast<char*>(entry));
                                                           });
  }
  // Runs to its end (a copy wrongly let in is killed after a minute).
  testing_support::ProgramRun runToEnd(const Run& run) const {
    return testing_support::runToEnd(testing_support::programPath(run.program), run.args, scripts_.path(),
                                     {std::begin(kDummyDrivers), std::end(kDummyDrivers)});
  }

  testing_support::TempDir data_;
  testing_support::TempDir scripts_;
  std::filesystem::path script_ = scripts_.write("wait.txt", "wait 3\npref TiLiNum\n");
};

TEST_F(SingleCopy, ASecondCopyIsRefusedWhileTheFirstRunsAndAKilledOneFreesTheFolder) {
  auto first = start(waitingDriver());
  ASSERT_TRUE(first->started());
  ASSERT_TRUE(first->readUntil("scene: AppEnter")) << first->output();
  std::filesystem::remove(data_.path() / "velmora.lock");  // what a lock on a file in the folder would lose

  for (const Run& run : {shortDriver(), window()}) {
    const auto second = runToEnd(run);
    EXPECT_EQ(second.status, 1) << run.program;
    EXPECT_NE(second.err.find("the game is already running with the data folder " + data_.path().string()),
              std::string::npos)
        << second.err;
  }

  first->kill();
  first->wait();
  const auto next = runToEnd(shortDriver());
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_NE(next.out.find("pref: TiLiNum = 50"), std::string::npos) << next.out;
}

}  // namespace
