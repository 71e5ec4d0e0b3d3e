// The command lines of the window and the driver: an empty data folder is a
// usage error in both; the window's random source is seeded from the
// operating system, the driver's with 1 unless --seed says otherwise.
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"

namespace {

using testing_support::ChildProcess;

TEST(Options, AnEmptyDataFolderIsAUsageError) {
  for (bool driver : {false, true}) {
    std::string error;
    EXPECT_FALSE(app::parseOptions({"--data-dir", "", "script"}, driver, error)) << driver;
    EXPECT_EQ(error, "--data-dir needs a folder");
  }
}

TEST(Options, TheWindowSeedsFromTheSystemAndTheDriverWithOneOrItsSeed) {
  std::string error;
  const auto first = app::parseOptions({}, false, error);
  const auto second = app::parseOptions({}, false, error);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->seed, second->seed);
  EXPECT_EQ(app::parseOptions({"script"}, true, error)->seed, 1u);
  EXPECT_EQ(app::parseOptions({"--seed", "77", "script"}, true, error)->seed, 77u);
}

TEST(Options, BothProgramsExitWithTwoOnAnEmptyDataFolder) {
  testing_support::TempDir dir;
  const std::string script = dir.write("script", "quit\n").string();
  for (const char* program : {"velmora", "velmora-drive"}) {
    // Run in the folder, where the empty path used to put the store.
    ChildProcess child(testing_support::programPath(program), {"--data-dir", "", script},
                       dir.path() / "errors", [&] { (void)chdir(dir.path().c_str()); });
    ASSERT_TRUE(child.started());
    child.readAll();
    EXPECT_EQ(child.exitCode(), 2) << program;
    const std::string errors = testing_support::readBytes(dir.path() / "errors");
    EXPECT_NE(errors.find(std::string(program) + ": --data-dir needs a folder\nusage: "), std::string::npos)
        << errors;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite3"));
  }
}

}  // namespace
