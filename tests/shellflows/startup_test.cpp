// Start-up: the timeline from the logo to the main menu and the first-run state.
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/data_dir.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/store_files.h"
#include "game_fixture.h"
#include "recording_store.h"

namespace {

// Calling startGame() again within a test plays a later launch over the same data folder, so
// values written through data() or prefs() before it are the saved progress that the next start
// finds.
class Startup : public GameFixture {
 protected:
  // The copies of the store kept beside it before a reset.
  std::vector<std::filesystem::path> keptCopies() const {
    // The names are matched by prefix, as each copy ends in a part of its own. A directory is
    // listed in no fixed order, so the tests check the count first and use copies[0] when there is
    // exactly one.
    std::vector<std::filesystem::path> copies;
    const std::string prefix = std::string(engine::kPreferencesFileName) + ".before-reset-";
    for (const auto& entry : std::filesystem::directory_iterator(data_.path())) {
      if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    }
    return copies;
  }
};

// The one-commit test checks that each of these keys is stored and that the store holds no others,
// by comparing sizes. A key added to the first run has to be added here too, or that test fails.
const char* const kFirstRunKeys[] = {
    "InitState",          "LevelsState",     "AchievementsState", "AchievementsIsNew", "LevelTipsState",
    "NoAchievementsRead", "IsStory01Played", "IsStory02Played",   "IsStory03Played",   "IsHelpPlayed",
    "IsXunZhangGet",      "TiLiNum",         "LifeTime",          "QianDaoLastTime",   "UserId",
};

TEST_F(Startup, LogoLoadingScreenMenuTimeline) {
  startGame();
  auto logo = onRoot("UILogo");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(find("#UILogo/LabelVersionNumber")->text(), "v " + engine().application().version);
  // The waits add up from the start and bracket each event: 0.95 s is just before the loading
  // screen, 0.95 + 0.06 = 1.01 s just after it.
  wait(0.95);
  EXPECT_EQ(onRoot("UILoadingWithBack"), nullptr);
  wait(0.06);  // 1.01 s
  EXPECT_NE(onRoot("UILoadingWithBack"), nullptr);
  EXPECT_EQ(engine().activeSceneName(), "AppEnter");
  wait(1.0);  // 2.01 s
  EXPECT_EQ(engine().activeSceneName(), "Main");
  // The loading screen outlives the scene change for a moment: it is still up at 2.01 s with
  // "Main" active, and gone at 2.06 s.
  EXPECT_NE(onRoot("UILoadingWithBack"), nullptr);
  wait(0.05);  // 2.06 s
  EXPECT_EQ(onRoot("UILoadingWithBack"), nullptr);
  EXPECT_NE(onRoot("UIMain"), nullptr);
  // The logo object outlives the loading screen, so it is checked through the pointer held since
  // the start: alive at 2.06 s, disposed by 3.51 s.
  EXPECT_FALSE(logo->isDisposed());
  wait(1.45);  // 3.51 s
  EXPECT_TRUE(logo->isDisposed());
  EXPECT_TRUE(printed("2.000 scene: Main"));
}

TEST_F(Startup, FirstRunStoresTheInitialState) {
  struct Case {
    bool openAll;
    int otherLevels;
  };
  // Levels zhaokouzhao and guanqia21 start at 1 in both cases. The other two follow the open-all
  // flag: 0 without it, 4 with it.
  for (Case c : {Case{false, 0}, Case{true, 4}}) {
    startGame("2027-01-01 10:00:00", c.openAll);
    EXPECT_EQ(prefs().getInt("InitState"), 1);
    EXPECT_EQ(prefs().getInt("TiLiNum"), 50);
    EXPECT_EQ(prefs().getString("LifeTime"), "1");
    EXPECT_TRUE(std::regex_match(prefs().getString("UserId"),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(prefs().getString("QianDaoLastTime"), std::to_string(engine::fromLocal({2027, 1, 1, 10, 0, 0})));
    const std::string levels = prefs().getString("LevelsState");
    // The dictionary is saved as compact JSON, with no space between its parts.
    EXPECT_EQ(levels.find(' '), std::string::npos);
    auto states = engine::parseJson(levels);
    ASSERT_TRUE(states && states->is_object());
    EXPECT_EQ(states->size(), 40u);
    EXPECT_EQ((*states)["Level_zhaokouzhao"], 1);
    EXPECT_EQ((*states)["Level_guanqia21"], 1);
    EXPECT_EQ((*states)["Level_shafaxiadekouzhao"], c.otherLevels);
    EXPECT_EQ((*states)["Level_guanqia40"], c.otherLevels);
    auto tips = engine::parseJson(prefs().getString("LevelTipsState"));
    ASSERT_TRUE(tips);
    EXPECT_EQ((*tips)["zhaokouzhao"], 0);
    auto reached = engine::parseJson(prefs().getString("AchievementsState"));
    ASSERT_TRUE(reached);
    EXPECT_EQ((*reached)["zhaokouzhao_1"], 0);
    // An emptied store makes the next case a first run again. With the keys left in place, the
    // second start would keep the first case's level states.
    prefs().deleteAll();
  }
}

TEST_F(Startup, LaterStartKeepsProgressButAMissingMedalFlagResetsIt) {
  startGame();
  // 50 - 13 = 37, a value that the first run never writes, so reading 37 later means the progress
  // was kept and 50 means it was reset.
  data().setTiLi(-13);
  data().setLevelState(2, 1);
  startGame();
  EXPECT_EQ(data().getTiLi(), 37);
  EXPECT_EQ(data().getLevelState(2), 1);
  // InitState is still stored here. The absence of this one key is enough to send the next start
  // through the first run, which puts stamina back from 37 to 50 and level 2 from 1 to 0.
  prefs().deleteKey("IsXunZhangGet");
  startGame();
  EXPECT_EQ(data().getTiLi(), 50);
  EXPECT_EQ(data().getLevelState(2), 0);
  EXPECT_TRUE(prefs().hasKey("IsXunZhangGet"));
}

// The first-run state written over saved progress (as the rules of the first
// run say) keeps the store as it was beside it first, and says so once.
TEST_F(Startup, AResetOverProgressKeepsTheStoreAsItWasAndSaysSo) {
  // The cause is compared word for word with the middle of the warning, which is why it carries
  // the quotes around the key name.
  struct Case {
    const char* cause;
    std::function<void(engine::PreferencesStore&)> damage;
  };
  const Case cases[] = {
      {"\"InitState\" is missing", [](engine::PreferencesStore& s) { s.deleteKey("InitState"); }},
      {"\"InitState\" is not true", [](engine::PreferencesStore& s) { s.setInt("InitState", 0); }},
      {"\"IsXunZhangGet\" is missing", [](engine::PreferencesStore& s) { s.deleteKey("IsXunZhangGet"); }},
  };
  for (const Case& c : cases) {
    // No wipe is needed between the cases: the reset of the previous round left stamina at 50, so
    // each round gets to 37 again.
    startGame();
    data().setTiLi(-13);
    c.damage(prefs());
    startGame();
    EXPECT_EQ(data().getTiLi(), 50) << c.cause;
    const auto copies = keptCopies();
    ASSERT_EQ(copies.size(), 1u) << c.cause << output();
    // The copy holds 37 while the live store already reads 50, which shows that it was made before
    // the first-run state was written.
    EXPECT_EQ(testing_support::storeRows(copies[0]).at("TiLiNum"), "int:37") << c.cause;
    EXPECT_EQ(count("warning: saved " + std::string(c.cause) + "; kept the saved progress as " +
                    copies[0].string() + " and wrote the first-run state over it"),
              1)
        << output();
    // A start over a sound store makes no second copy. The warning check relies on the output
    // beginning anew with each start, as the start before this one did warn.
    startGame();
    EXPECT_EQ(keptCopies().size(), 1u) << c.cause;
    EXPECT_FALSE(printed("warning:")) << output();
    // The next round expects exactly one copy, so this one has to go.
    std::filesystem::remove(copies[0]);
  }
}

TEST_F(Startup, AFirstRunAndAClearedCacheKeepNoCopy) {
  startGame();
  data().setTiLi(-13);
  app::Options o = options();
  // A wipe that was asked for is no reset over progress: stamina goes from 37 to 50 with neither
  // copy nor warning. The first start above covers the empty store.
  o.clearCache = true;
  startWith(o);
  EXPECT_EQ(data().getTiLi(), 50);
  EXPECT_TRUE(keptCopies().empty());
  EXPECT_FALSE(printed("warning:")) << output();
}

TEST_F(Startup, ClearCacheStartsAsAFirstRun) {
  startGame();
  data().setTiLi(-20);
  // The first session ends before another is built on the same folder. Without the wipe the new
  // one would read 50 - 20 = 30.
  stopGame();
  app::Options options;
  options.dataDir = data_.path();
  options.assetsDir = VELMORA_SOURCE_DIR "/assets";
  // A day later than the default start, so the sign-in time checked below can only come from this
  // start.
  options.start = "2027-01-02 09:00:00";
  options.clearCache = true;
  session_ = std::make_unique<app::GameSession>(options, true);
  session_->start();
  EXPECT_EQ(data().getTiLi(), 50);
  EXPECT_EQ(prefs().getString("QianDaoLastTime"), std::to_string(engine::fromLocal({2027, 1, 2, 9, 0, 0})));
}

// A process killed at any moment of a start finds the store as it was before
// or with the whole first run (after a wipe, too): the start makes one commit.
TEST_F(Startup, TheFirstRunReachesTheStoreInOneCommit) {
  // With both InitState and IsXunZhangGet present this progress would survive a normal start, so
  // only the wipe leads it into the first run. The second case below lacks IsXunZhangGet and is
  // reset without a wipe.
  const RecordingStore::Values progress = {{"InitState", 1}, {"IsXunZhangGet", 0}, {"TiLiNum", 37}};
  struct Case {
    bool clearCache;
    RecordingStore::Values before;
  };
  engine::LogRecorder quiet;
  for (const Case& c :
       {Case{false, {}}, Case{false, {{"InitState", 1}, {"TiLiNum", 37}}}, Case{true, progress}}) {
    app::Options o = options();
    o.clearCache = c.clearCache;
    stopGame();
    session_ = std::make_unique<app::GameSession>(o, true);
    auto recording = std::make_unique<RecordingStore>(c.before);
    // The reference stays good after the move below, since moving a unique_ptr hands over the
    // object without relocating it.
    const RecordingStore& store = *recording;
    // The store has to be swapped between construction and start(), because start() already reads
    // and writes it.
    session_->engine().setPreferences(std::move(recording));
    session_->start();
    wait(3);
    // Entry 0 is the store as it was before the start and entry 1 the whole first run. A wipe
    // committed on its own would show up as a third entry.
    ASSERT_EQ(store.commits().size(), 2u) << "clear cache " << c.clearCache;
    EXPECT_EQ(store.commits()[0].values, c.before);
    const RecordingStore::Values& after = store.commits()[1].values;
    for (const char* key : kFirstRunKeys) EXPECT_EQ(after.count(key), 1u) << key;
    EXPECT_EQ(after.at("TiLiNum"), RecordingStore::Value(50));
    EXPECT_EQ(after.size(), std::size(kFirstRunKeys));
  }
}

TEST_F(Startup, UnreadableDictionaryIsKeptAsideAndRebuilt) {
  startGame();
  data().setLevelState(3, 1);
  prefs().setString("LevelsState", "{\"Level_zhaokouzhao\":1,");
  // This read is what finds the broken text, sets it aside and rebuilds the dictionary, so it has
  // to come before the checks on the stored keys.
  EXPECT_EQ(data().getLevelState(1), 1);
  EXPECT_EQ(data().getLevelState(3), 0);  // rebuilt from the first-run rules
  EXPECT_EQ(prefs().getString("LevelsState.unreadable"), "{\"Level_zhaokouzhao\":1,");
  EXPECT_TRUE(engine::parseJson(prefs().getString("LevelsState")));
  EXPECT_TRUE(printed("warning: saved \"LevelsState\" could not be read"));
  EXPECT_EQ(data().getAchievementsIsNew("zhaokouzhao_1"), 0);  // the other dictionaries are untouched
}

// Missing, empty or a number, the level states would lock every level, level 1
// included: they are rebuilt from the first-run values, as an unreadable text is.
TEST_F(Startup, LevelStatesMissingEmptyOrOfTheWrongKindAreRebuilt) {
  struct Case {
    const char* name;
    std::function<void(engine::PreferencesStore&)> damage;
    const char* says;
  };
  // A missing or empty text leaves nothing worth keeping, so only the number case announces a
  // copy.
  const Case cases[] = {
      {"missing", [](engine::PreferencesStore& s) { s.deleteKey("LevelsState"); },
       "is missing; rebuilt it from the first-run values"},
      {"empty", [](engine::PreferencesStore& s) { s.setString("LevelsState", ""); },
       "is empty; rebuilt it from the first-run values"},
      {"a number", [](engine::PreferencesStore& s) { s.setInt("LevelsState", 3); },
       "holds a number where a text belongs; kept it as \"LevelsState.unreadable\" and rebuilt it from the "
       "first-run values"},
  };
  for (const Case& c : cases) {
    startGame();
    data().setLevelState(3, 1);
    c.damage(prefs());
    // InitState and IsXunZhangGet are intact, so this start is no first run and the level states
    // are repaired by themselves.
    startGame();
    wait(3);
    openChapter(1);
    EXPECT_EQ(data().getLevelState(1), 1) << c.name;
    EXPECT_EQ(data().getLevelState(3), 0) << c.name;
    // Opening the chapter and the reads above use the states repeatedly, yet the warning comes
    // once, as the first repair is saved.
    EXPECT_EQ(count("warning: saved \"LevelsState\" " + std::string(c.says)), 1) << output();
    prefs().deleteAll();
  }
}

TEST_F(Startup, EveryUnreadableDictionaryKeepsItsOwnNumberedCopy) {
  startGame();
  const std::vector<std::string> unreadable = {"[1,", "{\"a\":", "not json"};
  for (const std::string& text : unreadable) {
    prefs().setString("LevelsState", text);
    // The read has to follow each damage at once: it moves the broken text aside before the next
    // round overwrites the key. The first copy has no number, the second gets -1 and the third -2.
    EXPECT_EQ(data().getLevelState(1), 1);
  }
  EXPECT_EQ(prefs().getString("LevelsState.unreadable"), unreadable[0]);
  EXPECT_EQ(prefs().getString("LevelsState.unreadable-1"), unreadable[1]);
  EXPECT_EQ(prefs().getString("LevelsState.unreadable-2"), unreadable[2]);
  EXPECT_TRUE(printed("kept it as \"LevelsState.unreadable-2\""));
}

}  // namespace
