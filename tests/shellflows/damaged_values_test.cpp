// Saved values damaged behind the game's back: each is named in one warning
// that says what was done with it, however often the game reads it, and the
// game reads it as it always has.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/data_dir.h"
#include "engine/log.h"
#include "engine/store_files.h"
#include "game_fixture.h"
#include "shell/prefs.h"
#include "shell/time_util.h"

using shell::DataController;
using shell::DayHelper;
using shell::Prefs;

namespace {

namespace fs = std::filesystem;

struct DamagedValue {
  const char* name;
  std::function<void(const fs::path& store)> damage;  // done to a store after its first run
  const char* warning;                                // a fragment of the one warning
  std::function<void(DataController&)> expectRead;    // reads it as the game always did
};

void PrintTo(const DamagedValue& c, std::ostream* os) { *os << c.name; }

std::function<void(const fs::path&)> sql(const std::string& statements) {
  return [statements](const fs::path& store) { testing_support::execSql(store, statements); };
}

class DamagedValues : public GameFixture, public ::testing::WithParamInterface<DamagedValue> {};

TEST_P(DamagedValues, EachGetsOneWarningSayingWhatWasDone) {
  startGame();
  wait(3);
  stopGame();
  GetParam().damage(data_.path() / engine::kPreferencesFileName);
  engine::LogRecorder log;  // the store speaks as it opens, before the driver listens
  startGame();
  wait(3);  // the main menu reads every level state, the stamina and the story flag
  for (int reads = 0; reads < 3; ++reads) GetParam().expectRead(data());
  run("tap **/btnStart");
  wait(1);
  int warnings = 0;
  for (const auto& line : log.lines()) {
    warnings +=
        line.level == engine::LogLevel::Warning && line.text.find(GetParam().warning) != std::string::npos;
  }
  EXPECT_EQ(warnings, 1) << output();
}

const DamagedValue kDamagedValues[] = {
    {"StaminaAsText",
     sql("UPDATE preferences SET kind = 'text', int_value = NULL, text_value = '50' WHERE key = 'TiLiNum'"),
     "saved \"TiLiNum\" holds a text where a number belongs; read as 0",
     [](DataController& data) { EXPECT_EQ(data.getTiLi(), 0); }},
    {"StaminaBeyond32Bits", sql("UPDATE preferences SET int_value = 1099511627776 WHERE key = 'TiLiNum'"),
     "saved \"TiLiNum\" holds 1099511627776, beyond a 32-bit integer; it reads as missing",
     [](DataController& data) { EXPECT_EQ(data.getTiLi(), 0); }},
    {"StaminaAbove100", sql("UPDATE preferences SET int_value = 250 WHERE key = 'TiLiNum'"),
     "saved \"TiLiNum\" is 250, outside 0 to 100; read as 100",
     [](DataController& data) { EXPECT_EQ(data.getTiLi(), 100); }},
    {"RowOfUnknownKind",
     sql("PRAGMA ignore_check_constraints = ON; UPDATE preferences SET kind = 'bool' WHERE key = "
         "'IsStory02Played'"),
     "saved \"IsStory02Played\" is of unknown kind \"bool\"; it reads as missing",
     [](DataController&) { EXPECT_FALSE(Prefs::IsStory02Played); }},
    {"LevelStatesAsText",
     sql("UPDATE preferences SET text_value = replace(text_value, ':1', ':\"1\"') WHERE key = 'LevelsState'"),
     "saved \"LevelsState\" has entries that are not 32-bit integers (\"Level_zhaokouzhao\": \"1\", "
     "\"Level_guanqia21\": \"1\"); they read as 0",
     [](DataController& data) { EXPECT_EQ(data.getLevelState(1), 0); }},
    {"LevelStateBeyond32Bits",
     sql("UPDATE preferences SET text_value = replace(text_value, '\"Level_zhaokouzhao\":1', "
         "'\"Level_zhaokouzhao\":4294967297') WHERE key = 'LevelsState'"),
     "saved \"LevelsState\" has entries that are not 32-bit integers (\"Level_zhaokouzhao\": 4294967297)",
     [](DataController& data) { EXPECT_EQ(data.getLevelState(1), 0); }},
    {"NewDayStampAsNumber",
     sql("UPDATE preferences SET kind = 'int', int_value = 5, text_value = NULL WHERE key = "
         "'QianDaoLastTime'"),
     "saved \"QianDaoLastTime\" holds a number where a text belongs; read as empty",
     [](DataController&) { EXPECT_TRUE(DayHelper::aNewDay()); }},
    {"DanglingLinkInPlaceOfTheStore",
     [](const fs::path& store) {
       fs::remove(store);
       fs::create_symlink(store.parent_path() / "elsewhere" / "prefs.sqlite3", store);
     },
     "prefs.sqlite3 was a link to ", [](DataController& data) { EXPECT_EQ(data.getTiLi(), 50); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedValues, ::testing::ValuesIn(kDamagedValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
