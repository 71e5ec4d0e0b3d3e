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
  // The same command line goes through once as the window (false) and once as the driver (true).
  // The value is present but empty, so "script" must not be taken as the folder in its place.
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
  // Both calls parse the same empty command line in one process, so a seed fixed per program or
  // per run would come out equal here.
  EXPECT_NE(first->seed, second->seed);
  EXPECT_EQ(app::parseOptions({"script"}, true, error)->seed, 1u);
  EXPECT_EQ(app::parseOptions({"--seed", "77", "script"}, true, error)->seed, 77u);
}

TEST(Options, AMonkeyStartsAtAFixedTimeUnlessToldOtherwise) {
  std::string error;
  EXPECT_EQ(app::parseOptions({"--monkey", "5"}, true, error)->start, app::kMonkeyStart);
  EXPECT_EQ(app::parseOptions({"--monkey", "5", "--start", "2030-02-03 04:05:06"}, true, error)->start,
            "2030-02-03 04:05:06");
  EXPECT_EQ(app::parseOptions({"script"}, true, error)->start, std::nullopt);  // a script starts now
}

TEST(Options, AValueMayFollowAnEqualsSign) {
  std::string error;
  // No shell splits these arguments, so the space stays in the folder's name. An argument is
  // divided at its first equals sign only: "--assets=/x=y" gives the value "/x=y".
  const auto window =
      app::parseOptions({"--data-dir=/tmp/a b", "--platform=ios", "--assets=/x=y"}, false, error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->dataDir, std::filesystem::path("/tmp/a b"));
  EXPECT_EQ(window->platform, engine::Platform::IPhone);
  EXPECT_EQ(window->assetsDir, std::filesystem::path("/x=y"));
  // No script is named here: --monkey is enough for the driver to accept the line.
  const auto driver =
      app::parseOptions({"--seed=77", "--start=2027-01-01 10:00:00", "--monkey=5"}, true, error);
  ASSERT_TRUE(driver) << error;
  EXPECT_EQ(driver->seed, 77u);
  EXPECT_EQ(driver->start, "2027-01-01 10:00:00");
  EXPECT_EQ(driver->monkey, 5u);

  const struct {
    std::vector<std::string> args;
    const char* error;
  } refused[] = {
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--no-sound=1"}, "--no-sound takes no value"},
      {{"--seed=x", "script"}, "--seed needs a whole number"},
      {{"--colour=red", "script"}, "unknown option '--colour=red'"},
  };
  // The one error string serves all rows, so a refusal must replace the text of the row before,
  // not add to it.
  for (const auto& c : refused) {
    EXPECT_FALSE(app::parseOptions(c.args, true, error)) << c.args[0];
    EXPECT_EQ(error, c.error);
  }
}

TEST(Options, BothProgramsExitWithTwoOnAnEmptyDataFolder) {
  testing_support::TempDir dir;
  const std::string script = dir.write("script", "quit\n").string();
  for (const char* program : {"velmora", "velmora-drive"}) {
    // Run in the folder, where the empty path used to put the store.
    ChildProcess child(testing_support::programPath(program), {"--data-dir", "", script},
                       dir.path() / "errors", [&] { (void)chdir(dir.path().c_str()); });
    ASSERT_TRUE(child.started());
    // Reading to the end of the output comes before asking for the exit code.
    child.readAll();
    EXPECT_EQ(child.exitCode(), 2) << program;
    const std::string errors = testing_support::readBytes(dir.path() / "errors");
    EXPECT_NE(errors.find(std::string(program) + ": --data-dir needs a folder\nusage: "), std::string::npos)
        << errors;
    // An empty folder joined with the file name gives the bare relative path "prefs.sqlite3",
    // which lands in the working directory. That is why the child changes to this folder first.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite3"));
  }
}

}  // namespace
