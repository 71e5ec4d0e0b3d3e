// Parsing the game's tables and the key rules that tie them together.
#include <gtest/gtest.h>

#include "shell/records.h"

using shell::levelKeyOfAchievement;
using shell::levelKeyOfScene;
using shell::parseAchievements;
using shell::parseLevelScenes;
using shell::parseLevelTips;

namespace {

// Feeds small JSON texts to the table parsers and sample names to the two key functions. A record
// that lacks a member is kept with that member empty, so the second level here still counts.
TEST(Records, ParseListsAndToleratesMissingMembers) {
  auto levels = parseLevelScenes(R"([{"Index":"1","SceneName":"Level_zhaokouzhao","Name":"找口罩"},{"Index":"2"}])");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].SceneName, "Level_zhaokouzhao");
  EXPECT_EQ(levels[0].Name, "找口罩");
  EXPECT_EQ(levels[1].SceneName, "");
  auto achievements = parseAchievements(R"([{"Index":"a_-1","Type":"0","TipURL":"ui://x","Content":"c","isNew":true}])");
  ASSERT_EQ(achievements.size(), 1u);
  EXPECT_TRUE(achievements[0].isNew);
  EXPECT_EQ(achievements[0].Type, "0");
  EXPECT_EQ(parseLevelTips(R"([{"level":"notice","tip":"提示"}])")[0].tip, "提示");
}

// The last text is a list, but its elements are not records, so it yields no rows either. Broken
// JSON such as "[" gives an empty result instead of an exception.
TEST(Records, NonListsYieldNothing) {
  for (const char* text : {"", "{}", "[", "42", "[1, \"x\"]"}) {
    EXPECT_TRUE(parseLevelScenes(text).empty()) << text;
  }
}

// The scene key is the piece between the first and second underscore, so Level_guanqia06_extra
// gives guanqia06. The achievement key is what stands before the first underscore, or the whole
// text when there is none.
TEST(Records, LevelKeys) {
  struct Case {
    const char* input;
    const char* sceneKey;
    const char* achievementKey;
  };
  const Case cases[] = {
      {"Level_zhaokouzhao", "zhaokouzhao", "Level"},
      {"Level_guanqia06_extra", "guanqia06", "Level"},
      {"zhaokouzhao_-1", "-1", "zhaokouzhao"},
      {"nounderscore", "", "nounderscore"},
      {"Level_", "", "Level"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(levelKeyOfScene(c.input), c.sceneKey) << c.input;
    EXPECT_EQ(levelKeyOfAchievement(c.input), c.achievementKey) << c.input;
  }
}

}  // namespace
