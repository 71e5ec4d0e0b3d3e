// A monkey's run is fixed by its seed: the same command plays the same events
// whenever it runs, so a reported seed replays the failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"
#include "child_process.h"
#include "engine/temp_dir.h"

namespace {

TEST(MonkeyReplay, TheSameSeedPlaysTheSameRun) {
  testing_support::TempDir dir;
  const auto play = [&](const std::vector<std::string>& args) {
    const auto run =
        testing_support::runToEnd(testing_support::programPath("velmora-drive"), args, dir.path());
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  };
  const std::vector<std::string> seedFive{"--monkey", "1500", "--seed", "5", "--open-all-levels"};
  const std::string first = play(seedFive);
  ASSERT_NE(first.find("monkey: seed 5: 1500 events"), std::string::npos) << first;
  EXPECT_EQ(play(seedFive), first);
  // Not the clock's time: the run starts at the fixed time, and a start near midnight, where a new
  // day's reward comes during the run, plays otherwise.
  auto startingAt = [&](const char* start) {
    std::vector<std::string> args = seedFive;
    args.insert(args.end(), {"--start", start});
    return args;
  };
  EXPECT_EQ(play(startingAt(app::kMonkeyStart)), first);
  EXPECT_NE(play(startingAt("2027-01-01 23:50:00")), first);
  EXPECT_NE(play({"--monkey", "1500", "--seed", "6", "--open-all-levels"}), first);
}

}  // namespace
