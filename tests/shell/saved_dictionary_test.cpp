// The saved dictionaries read what the store holds, whoever wrote it last.
#include "shell/saved_dictionary.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/preferences.h"

using shell::SavedDictionary;

namespace {

// Tests SavedDictionary from both sides: values set through it are checked in the engine's
// preferences, and texts put straight into the preferences are checked by its next read. These
// first-run values are what a damaged entry is rebuilt from, and their order shows in the stored
// text that the tests compare. A dictionary may be created before any Engine, but the tests read
// and write it only while one is alive.
engine::OrderedJson firstRun() { return engine::OrderedJson{{"a", 0}, {"b", 0}}; }

TEST(SavedDictionary, ReadsFollowTheStoredTextWhoeverWroteIt) {
  engine::Engine engine;
  const SavedDictionary levels("LevelsState", &firstRun);
  levels.write(firstRun());
  EXPECT_EQ(levels.get("a"), 0);
  levels.set("a", 4);
  EXPECT_EQ(engine.preferences().getString("LevelsState"), "{\"a\":4,\"b\":0}");
  EXPECT_EQ(levels.get("a"), 4);

  // Written past the dictionary, or deleted: the next read sees it.
  engine.preferences().setString("LevelsState", "{\"a\":1,\"c\":7}");
  EXPECT_EQ(levels.get("a"), 1);
  EXPECT_EQ(levels.get("c"), 7);
  EXPECT_EQ(levels.get("b"), 0);
  engine.preferences().deleteKey("LevelsState");
  EXPECT_EQ(levels.get("a"), 0);
  // A missing key reads as an empty object here, not as the first-run values; only a dictionary
  // made with Empty::IsDamage rebuilds it.
  EXPECT_EQ(levels.read(), engine::OrderedJson::object());
}

TEST(SavedDictionary, AnotherStoreIsReadAfresh) {
  const SavedDictionary tips("LevelTipsState", &firstRun);
  {
    engine::Engine first;
    tips.set("a", 3);
    // This read gives the dictionary a value it could hold on to; the 0 read from the second store
    // shows that the 3 is not carried over.
    EXPECT_EQ(tips.get("a"), 3);
  }
  engine::Engine second;
  EXPECT_EQ(tips.get("a"), 0);
  second.preferences().setString("LevelTipsState", "{\"a\":2}");
  EXPECT_EQ(tips.get("a"), 2);
}

TEST(SavedDictionary, TextThatTurnsUnreadableIsRebuiltAgain) {
  engine::Engine engine;
  const SavedDictionary marks("AchievementsIsNew", &firstRun);
  marks.set("a", 1);
  EXPECT_EQ(marks.get("a"), 1);
  engine.preferences().setString("AchievementsIsNew", "{broken");
  // The read itself does the repair: it moves the broken text to the ".unreadable" key and writes
  // the first-run values under the old one.
  EXPECT_EQ(marks.get("a"), 0);
  EXPECT_EQ(engine.preferences().getString("AchievementsIsNew.unreadable"), "{broken");
  EXPECT_EQ(engine.preferences().getString("AchievementsIsNew"), "{\"a\":0,\"b\":0}");
}

TEST(SavedDictionary, ANumberWhereItsTextBelongsIsKeptAsideRebuiltAndSaidOnce) {
  engine::Engine engine;
  const SavedDictionary marks("AchievementsIsNew", &firstRun);
  engine.preferences().setInt("AchievementsIsNew", 7);
  // Two reads follow but only one line is logged, because the first read replaces the number with
  // a proper text and the second finds nothing wrong.
  engine::LogRecorder log;
  EXPECT_EQ(marks.read(), firstRun());
  EXPECT_EQ(marks.get("a"), 0);
  EXPECT_EQ(engine.preferences().getInt("AchievementsIsNew.unreadable"), 7);
  EXPECT_EQ(engine.preferences().getString("AchievementsIsNew"), "{\"a\":0,\"b\":0}");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text,
            "saved \"AchievementsIsNew\" holds a number where a text belongs; kept it as "
            "\"AchievementsIsNew.unreadable\" and rebuilt it from the first-run values");
}

// A dictionary that must not be empty (the level states: empty, every level is locked).
TEST(SavedDictionary, OneThatMustNotBeEmptyIsRebuiltWhenMissingOrEmpty) {
  // "(missing)" is only a marker and is never stored: for it the key stays unset. Its opening
  // bracket later picks the word expected in the log line.
  for (const char* stored : {"(missing)", ""}) {
    engine::Engine engine;
    const SavedDictionary levels("LevelsState", &firstRun, SavedDictionary::Empty::IsDamage);
    if (std::string(stored) != "(missing)") engine.preferences().setString("LevelsState", stored);
    engine::LogRecorder log;
    EXPECT_EQ(levels.read(), firstRun()) << stored;
    EXPECT_EQ(engine.preferences().getString("LevelsState"), "{\"a\":0,\"b\":0}");
    // Neither case holds any content to keep aside, so no ".unreadable" copy is made.
    EXPECT_FALSE(engine.preferences().hasKey("LevelsState.unreadable"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, std::string("saved \"LevelsState\" is ") +
                                       (*stored == '(' ? "missing" : "empty") +
                                       "; rebuilt it from the first-run values");
  }
}

}  // namespace
