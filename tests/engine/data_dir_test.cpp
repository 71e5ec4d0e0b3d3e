/*
 * Checks which folder is chosen for the game's data, and what happens when it cannot be created. A
 * table covers the order of choice: an override, then an absolute XDG_DATA_HOME, then a folder
 * under HOME. Each case points these variables into its own temporary folder, so the real home is
 * left alone. The error tests then compare the two ways of reporting, the log or a string passed
 * in by the caller.
 */
#include "engine/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/log.h"
#include "scoped_env.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

struct Choice {
  const char* name;
  bool withOverride;
  std::optional<std::string> xdg;  // "+name" is <temp folder>/name; others are used as they are
  const char* expected;            // relative to the temp folder
};

// GoogleTest finds this by its argument type, so it must stay in the same namespace as Choice;
// failures then print the case's name.
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class DataDirectory : public ::testing::TestWithParam<Choice> {};

TEST_P(DataDirectory, PicksTheFirstGivenPlaceAndCreatesIt) {
  const Choice& choice = GetParam();
  TempDir dir;
  ScopedEnv home("HOME", (dir.path() / "home").string());
  std::optional<std::string> xdg = choice.xdg;
  // The table is built before any temporary folder exists, so "+xdg" is completed here. The empty
  // check must come before front(), which is undefined on an empty string.
  if (xdg && !xdg->empty() && xdg->front() == '+') xdg = (dir.path() / xdg->substr(1)).string();
  ScopedEnv xdgData("XDG_DATA_HOME", xdg);
  std::optional<fs::path> override;
  // Neither of the two levels exists yet, so missing parents have to be created as well.
  if (choice.withOverride) override = dir.path() / "custom" / "nested";

  const fs::path chosen = dataDirectory(override);
  EXPECT_EQ(chosen, dir.path() / choice.expected);
  EXPECT_TRUE(fs::is_directory(chosen));
}

// An override is used exactly as given, while the other places get a velmora folder of their own.
const Choice kChoices[] = {
    {"OverrideWinsOverEverything", true, "+xdg", "custom/nested"},
    {"XdgDataHome", false, "+xdg", "xdg/velmora"},
    {"HomeWhenXdgIsUnset", false, std::nullopt, "home/.local/share/velmora"},
    {"HomeWhenXdgIsEmpty", false, "", "home/.local/share/velmora"},
    {"HomeWhenXdgIsRelative", false, "relative/data", "home/.local/share/velmora"},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DataDirectory, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectoryErrors, AFolderThatCannotBeCreatedIsLoggedAndStillReturned) {
  TempDir dir;
  const fs::path blocked = dir.write("plain", "x") / "velmora";
  LogRecorder log;
  EXPECT_EQ(dataDirectory(blocked), blocked);
  EXPECT_TRUE(log.contains(LogLevel::Error, blocked.string()));
}

TEST(DataDirectoryErrors, AskedForTheProblemItNamesTheFolderAndLogsNothing) {
  TempDir dir;
  const fs::path file = dir.write("plain", "x");
  // Two different failures: the path itself is a regular file, and the path lies below one.
  for (const fs::path& folder : {file, file / "velmora"}) {
    LogRecorder log;
    std::string problem;
    EXPECT_EQ(dataDirectory(folder, &problem), folder);
    EXPECT_NE(problem.find("the data folder " + folder.string() + " cannot be used ("), std::string::npos)
        << problem;
    EXPECT_TRUE(log.lines().empty());
  }
  std::string problem;
  dataDirectory(dir.path() / "fine", &problem);
  // Success leaves the caller's string empty, so an empty string can be read as no problem.
  EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace engine
