// A damaged store and its log, moved aside by a driver killed just before each
// of its file changes in turn: once the game has started again, a kept copy
// holds the file and its log whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "engine/data_dir.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;
using testing_support::readBytes;
using testing_support::writeBytes;

const std::string kDamaged = "not a database " + std::string(4096, '#');
const std::string kLog = "the log of the damaged file";

class RecoveryKill : public ::testing::Test {
 protected:
  // A data folder holding the damaged store with its log.
  fs::path damagedFolder(const std::string& name) const {
    const fs::path folder = work_.path() / name;
    fs::create_directories(folder);
    writeBytes(folder / engine::kPreferencesFileName, kDamaged);
    writeBytes(folder / (std::string(engine::kPreferencesFileName) + "-wal"), kLog);
    return folder;
  }
  std::vector<std::string> arguments(const fs::path& folder) const {
    return {"--data-dir", folder.string(), script_.string()};
  }
  // Whether some kept copy in `folder` holds the damaged file and its log.
  static bool keptWhole(const fs::path& folder, std::string& names) {
    bool whole = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      names += name + " ";
      if (name.starts_with(std::string(engine::kPreferencesFileName) + ".damaged-") &&
          !name.ends_with("-wal")) {
        whole |= readBytes(entry.path()) == kDamaged && readBytes(entry.path().string() + "-wal") == kLog;
      }
    }
    return whole;
  }

  const std::string drive_ = testing_support::programPath("velmora-drive");
  testing_support::TempDir work_;
  fs::path script_ = work_.write("quit", "quit\n");
};

TEST_F(RecoveryKill, EveryKillDuringTheMoveAsideLeavesTheKeptCopyWhole) {
  const fs::path count = work_.path() / "writes";
  {
    const fs::path folder = damagedFolder("counted");
    ChildProcess child(drive_, arguments(folder), folder / "errors",
                       [&] { testing_support::killAtWrite(0, count); });
    child.readAll();
    ASSERT_EQ(child.exitCode(), 0) << child.output();
    std::string names;
    ASSERT_TRUE(keptWhole(folder, names)) << names;
  }
  long writes = 0;
  std::ifstream(count) >> writes;
  ASSERT_GT(writes, 0);
  for (long at = 1; at <= writes; ++at) {
    const fs::path folder = damagedFolder("trial");
    ChildProcess killed(drive_, arguments(folder), folder / "errors",
                        [&] { testing_support::killAtWrite(at); });
    killed.readAll();
    EXPECT_TRUE(killed.killed()) << "write " << at;
    ChildProcess restart(drive_, arguments(folder), folder / "restart-errors");
    restart.readAll();
    EXPECT_EQ(restart.exitCode(), 0) << restart.output();
    std::string names;
    EXPECT_TRUE(keptWhole(folder, names))
        << "killed before write " << at << " of " << writes << "; the folder holds " << names;
    fs::remove_all(folder);
  }
}

}  // namespace
