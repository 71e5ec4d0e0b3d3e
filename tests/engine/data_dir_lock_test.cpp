// The data folder lock inside one process: a second holder is refused by
// name, also after everything in the folder was deleted, the lock frees with
// its holder, and a folder that cannot be opened is only warned about.
#include "engine/data_dir_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/log.h"
#include "expect_fatal.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(DataDirLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  TempDir dir;
  std::optional<DataDirLock> first;
  first.emplace(dir.path());
  EXPECT_TRUE(first->held());
  testing_support::expectFatal([&] { DataDirLock second(dir.path()); },
                               {"already running", dir.path().string()});
  first.reset();
  DataDirLock third(dir.path());
  EXPECT_TRUE(third.held());
}

TEST(DataDirLock, DeletingWhatTheFolderHoldsDoesNotFreeIt) {
  TempDir dir;
  DataDirLock first(dir.path());
  for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
  testing_support::expectFatal([&] { DataDirLock second(dir.path()); }, {"already running"});
}

TEST(DataDirLock, AFolderThatCannotBeOpenedIsWarnedAboutAndRunsUnlocked) {
  TempDir dir;
  const fs::path missing = dir.write("plain", "x") / "velmora";
  LogRecorder log;
  DataDirLock lock(missing);
  EXPECT_FALSE(lock.held());
  EXPECT_TRUE(log.contains(LogLevel::Warning, missing.string() + " cannot be locked"));
}

}  // namespace
}  // namespace engine
