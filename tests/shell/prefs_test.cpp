// Encodings of the saved keys.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "shell/prefs.h"

using shell::Prefs;

namespace {

// Writes through Prefs and reads the engine's preferences, or the other way round, to pin how
// values are stored. Each test creates its own Engine before touching Prefs.
TEST(Prefs, BooleansAreOneOrZeroAndReadTrueOnlyForOne) {
  engine::Engine engine;
  EXPECT_FALSE(Prefs::InitState);
  Prefs::InitState = true;
  EXPECT_EQ(engine.preferences().getInt("InitState"), 1);
  EXPECT_TRUE(Prefs::InitState);
  engine.preferences().setInt("IsStory02Played", 2);
  EXPECT_FALSE(Prefs::IsStory02Played);
  Prefs::InitState = false;
  // The fallback of -1 tells a stored 0 from a key that is missing.
  EXPECT_EQ(engine.preferences().getInt("InitState", -1), 0);
}

TEST(Prefs, MissingValuesReadZeroOrEmpty) {
  engine::Engine engine;
  EXPECT_EQ(static_cast<int>(Prefs::TiLiNum), 0);
  EXPECT_EQ(Prefs::LevelsState.get(), "");
  Prefs::TiLiNum = 50;
  Prefs::UserId = "abc";
  EXPECT_EQ(static_cast<int>(Prefs::TiLiNum), 50);
  EXPECT_TRUE(Prefs::hasKey("UserId"));
  Prefs::deleteAll();
  EXPECT_FALSE(Prefs::hasKey("UserId"));
}

}  // namespace
