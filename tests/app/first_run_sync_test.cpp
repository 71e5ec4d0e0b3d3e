// A first run of the game, level played to its end included, waits for the
// disk once: a brand-new store has nothing to protect until its first state
// is written, and its commits, like any store's between two checkpoints, need
// no wait of their own. The next run finds every commit.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;

constexpr const char* kStart = "2027-01-01 10:00:00";

struct FirstRun {
  const char* name;
  const char* script;
  const char* found;  // what the next run prints
};

void PrintTo(const FirstRun& run, std::ostream* os) { *os << run.name; }

const FirstRun kFirstRuns[] = {
    {"ToTheMenu", "wait 3\nquit\n", "pref: TiLiNum = 50\n"},
    // Level 1 from the menu (-5) to its cleared ending (the record, the next level, +5).
    {"ToALevelsEnd",
     "wait 3\ntap **/btnStart\nwait 0.5\ntap **/btnStartChapter1\nwait 0.5\ntap **/glistLevels/[0]\n"
     "wait 2.7\ntap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\n"
     "show **/Content/n86\ntap **/Content/n86\nwait 3.5\nquit\n",
     "\"zhaokouzhao_1\":1"},
};

class FirstRunSync : public ::testing::TestWithParam<FirstRun> {};

TEST_P(FirstRunSync, WaitsForTheDiskAtMostOnce) {
  testing_support::TempDir work;
  const fs::path data = work.path() / "data";
  const fs::path syncs = work.path() / "syncs";
  const std::string drive = testing_support::programPath("velmora-drive");
  const fs::path play = work.write("play", GetParam().script);
  ChildProcess first(drive, {"--data-dir", data.string(), "--start", kStart, play.string()},
                     work.path() / "errors", [&] {
                       testing_support::killAtWrite(0);
                       setenv("VELMORA_SYNC_COUNT", syncs.c_str(), 1);
                     });
  first.readAll();
  ASSERT_EQ(first.exitCode(), 0) << first.output();
  long count = -1;
  std::ifstream(syncs) >> count;
  EXPECT_GE(count, 0) << "the waits were not counted";
  EXPECT_LE(count, 1);

  ChildProcess next(drive, {"--data-dir", data.string(), "--start", kStart,
                            work.write("check", "pref TiLiNum\npref AchievementsState\nquit\n")});
  next.readAll();
  EXPECT_EQ(next.exitCode(), 0) << next.output();
  EXPECT_NE(next.output().find(GetParam().found), std::string::npos) << next.output();
}

INSTANTIATE_TEST_SUITE_P(Runs, FirstRunSync, ::testing::ValuesIn(kFirstRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
