/*
 * Keeps the player's progress: stamina, level states, achievement marks and hint progress, stored
 * through Prefs and saved dictionaries. InitGame runs once the tables are loaded; it decides
 * whether the store is usable or must be reset, then starts the one-second loop that saves play
 * time and awards stamina. The first-run builders serve both that reset and the dictionaries,
 * which hold them as their source of default entries. Level lookups go through the table of
 * GameController, while texts come from the string table read in awake.
 */
#include "shell/data_controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/datetime.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "shell/app_enter_scene_controller.h"
#include "shell/game_controller.h"
#include "shell/log.h"
#include "shell/prefs.h"
#include "shell/records.h"
#include "shell/saved_dictionary.h"
#include "shell/singleton.h"
#include "shell/tables.h"
#include "shell/time_util.h"

namespace shell {

namespace {

// The dictionary is built on the first call and shared afterwards. It holds the builder as a
// function, so the defaults are computed when needed, not when the dictionary is created.
const SavedDictionary& levelStates() {
  // Empty, every level would be locked.
  static const SavedDictionary d("LevelsState", &DataController::firstRunLevelStates,
                                 SavedDictionary::Empty::IsDamage);
  return d;
}
const SavedDictionary& achievementStates() {
  static const SavedDictionary d("AchievementsState", &DataController::firstRunAchievementEntries);
  return d;
}
const SavedDictionary& achievementNewMarks() {
  static const SavedDictionary d("AchievementsIsNew", &DataController::firstRunAchievementEntries);
  return d;
}
const SavedDictionary& achievementDetailFlags() {
  static const SavedDictionary d("NoAchievementsRead", &DataController::firstRunAchievementEntries);
  return d;
}
const SavedDictionary& levelTipStates() {
  static const SavedDictionary d("LevelTipsState", &DataController::firstRunLevelTips);
  return d;
}

// Without a GameController the table is empty, so lookups find nothing instead of dereferencing
// null. The static empty vector gives the returned reference something lasting to refer to.
const std::vector<LevelScenes>& levelTable() {
  static const std::vector<LevelScenes> none;
  return GameController::inst ? GameController::inst->levelScenesList() : none;
}
std::string achievementsJson() { return GameController::inst ? GameController::inst->AchievementsJson : ""; }

// The first record with exactly this key wins; a key that is not found gives an empty string. The
// text is handed to the parser on each call.
std::string findTip(const std::string& tipsJson, const std::string& key) {
  for (const auto& record : parseLevelTips(tipsJson)) {
    if (record.level == key) return record.tip;
  }
  return {};
}

}  // namespace

void DataController::awake() {
  // A duplicate leaves here, before it reads tables or sets counters; its object is already marked
  // for destruction.
  if (!claimPersistentInstance(inst, *this)) return;
  TipsJson = loadStringTable(engine().resources(), CurrentLanguage);
  awardTime = TheAwardTime;
}

void DataController::onDestroy() { releasePersistentInstance(inst, *this); }

// The level mode must be set before any reset, because firstRunLevelStates reads it. The checks
// run in order and the first that fails becomes the logged cause; when none fails, the saved
// progress stays as it is.
void DataController::InitGame(bool bFlag) {
  // Kept for rebuilding an unreadable level dictionary after the entry scene is gone.
  allLevelsMode = AppEnterSceneController::instance && AppEnterSceneController::instance->openAllLevels;
  const char* reset = !Prefs::hasKey("InitState")       ? "\"InitState\" is missing"
                      : !bFlag                          ? "\"InitState\" is not true"
                      : !Prefs::hasKey("IsXunZhangGet") ? "\"IsXunZhangGet\" is missing"
                                                        : nullptr;
  if (reset != nullptr) {
    // The copy has to come first, since the next call overwrites the entries it preserves.
    keepProgressBeforeReset(reset);
    writeFirstRunState();
  }
  updateTimeAsync();
}

void DataController::keepProgressBeforeReset(const std::string& cause) {
  if (Prefs::empty()) return;  // a first run, or a wipe: nothing to keep
  // An empty name means that no copy was made. The reset goes ahead even then, and the warning
  // says which of the two happened.
  const std::string copy = Prefs::keepCopy("before-reset");
  Log::Warning("saved " + cause +
               (copy.empty()
                    ? "; wrote the first-run state over the saved progress"
                    : "; kept the saved progress as " + copy + " and wrote the first-run state over it"));
}

engine::OrderedJson DataController::firstRunLevelStates() {
  const bool openAll = allLevelsMode;
  engine::OrderedJson states = engine::OrderedJson::object();
  for (const auto& record : levelTable()) {
    // Levels 1 and 21 open the two chapters and start at 1 in either mode. Others start at 0,
    // which is locked, or at 4 when all levels are opened: level 2 gets 0 or 4.
    const bool firstOfChapter = record.Index == "1" || record.Index == "21";
    states[record.SceneName] = firstOfChapter ? 1 : (openAll ? 4 : 0);
  }
  return states;
}

engine::OrderedJson DataController::firstRunAchievementEntries() {
  engine::OrderedJson entries = engine::OrderedJson::object();
  for (const auto& record : parseAchievements(achievementsJson())) entries[record.Index] = 0;
  return entries;
}

// Several achievements can belong to one level, so the key is tested before it is added and each
// level gets a single entry at 0.
engine::OrderedJson DataController::firstRunLevelTips() {
  engine::OrderedJson tips = engine::OrderedJson::object();
  for (const auto& record : parseAchievements(achievementsJson())) {
    const std::string levelKey = levelKeyOfAchievement(record.Index);
    if (!tips.contains(levelKey)) tips[levelKey] = 0;
  }
  return tips;
}

// The transaction groups the writes, so that InitState cannot be stored as true without the
// entries that InitGame will rely on next time.
void DataController::writeFirstRunState() {
  Prefs::Transaction allOrNothing;
  Prefs::InitState = true;
  levelStates().write(firstRunLevelStates());
  // Three dictionaries start from the same entries, one zero per achievement index, so the list is
  // built once.
  const auto entries = firstRunAchievementEntries();
  achievementStates().write(entries);
  achievementNewMarks().write(entries);
  levelTipStates().write(firstRunLevelTips());
  achievementDetailFlags().write(entries);
  Prefs::IsStory01Played = false;
  Prefs::IsStory02Played = false;
  Prefs::IsStory03Played = false;
  Prefs::IsHelpPlayed = false;
  Prefs::IsXunZhangGet = false;
  Prefs::TiLiNum = 50;
  Prefs::LifeTime = "1";
  Prefs::QianDaoLastTime = std::to_string(UnixTimeUtil::DateTimeToUnixTime(engine().wallClock().localNow()));
  Prefs::UserId = engine().random().guid();
}

// Gives a value from 0 to 100 whatever is stored: 120 is reported as damage and read as 100. The
// stored number itself is not corrected here; the next successful setTiLi replaces it.
int DataController::getTiLi() {
  const int stored = Prefs::TiLiNum;
  const int stamina = std::clamp(stored, 0, 100);
  if (stamina != stored) {
    Prefs::reportDamage("saved \"TiLiNum\" is " + std::to_string(stored) + ", outside 0 to 100; read as " +
                        std::to_string(stamina));
  }
  return stamina;
}

// Adds a signed change. A cost that exceeds the stamina is refused with nothing written or
// notified: 3 with -5 returns false. A gain is capped, so 98 with 5 stores 100, while the effect
// is given the requested 5. Subscribers are told after the store is updated, so they can read the
// new count.
bool DataController::setTiLi(int changedValue) {
  const int value = getTiLi() + changedValue;
  if (value < 0) return false;
  Prefs::TiLiNum = std::min(value, 100);
  if (GameController::inst) GameController::inst->effectTiLi(changedValue);
  if (ActionTiLiChanged) ActionTiLiChanged();
  return true;
}

void DataController::updateTimeAsync() { oneSecondLoop(); }

// Each pass advances the counters before it waits, and subscribers hear of the second after the
// wait. Play time is saved at multiples of 30 only. At a multiple of TheAwardTime the countdown
// restarts before setTiLi notifies, so a panel that reads it then sees the full time.
engine::AsyncTask DataController::oneSecondLoop() {
  for (;;) {
    ++lifeTime;
    --awardTime;
    if (lifeTime % 30 == 0) Prefs::LifeTime = std::to_string(lifeTime);
    if (lifeTime % TheAwardTime == 0) {
      awardTime = TheAwardTime;
      setTiLi(5);
    }
    co_await oneSecond_.wait();
    if (ActionOneSecondPassed) ActionOneSecondPassed();
  }
}

// The table maps the level number to its scene name, which is the key of the saved states. A level
// outside the table reads as 0, the same as a locked one.
int DataController::getLevelState(int level) {
  const std::string index = std::to_string(level);
  for (const auto& record : levelTable()) {
    if (record.Index == index) return levelStates().get(record.SceneName);
  }
  return 0;
}

// The whole dictionary is read, changed and written back. For a level that is not in the table it
// is written back unchanged.
void DataController::setLevelState(int level, int state) {
  const std::string index = std::to_string(level);
  auto states = levelStates().read();
  for (const auto& record : levelTable()) {
    if (record.Index == index) states[record.SceneName] = state;
  }
  levelStates().write(states);
}

void DataController::LevelPassed() {
  const int current = GameController::inst->getCurrentLevelIndex();
  // Passing 39 opens 40; after 40 there is no further level to open.
  if (current <= 39) setLevelState(current + 1, 1);
}

int DataController::getLevelTipsState(const std::string& Index) { return levelTipStates().get(Index); }
void DataController::setLevelTipsState(const std::string& Index, int state) { levelTipStates().set(Index, state); }
// Only the value 1 counts as obtained; any other number reads as false.
bool DataController::getAchievementsState(const std::string& Index) { return achievementStates().get(Index) == 1; }
void DataController::setAchievementsState(const std::string& Index, int state) {
  achievementStates().set(Index, state);
}
int DataController::getAchievementsIsNew(const std::string& Index) { return achievementNewMarks().get(Index); }
void DataController::setAchievementsIsNew(const std::string& Index, int state) {
  achievementNewMarks().set(Index, state);
}
bool DataController::getNoAchievementsState(const std::string& Index) {
  return achievementDetailFlags().get(Index) == 1;
}
void DataController::setNoAchievementsState(const std::string& Index, int state) {
  achievementDetailFlags().set(Index, state);
}

std::string DataController::getLevelName(const std::string& Index) {
  // Both keys are lower-cased, so an achievement index and a scene name may spell the level key
  // with different capitals.
  const std::string wanted = lowerCase(levelKeyOfAchievement(Index));
  for (const auto& record : levelTable()) {
    if (lowerCase(levelKeyOfScene(record.SceneName)) == wanted) return record.Name;
  }
  return {};
}

std::string DataController::getLocalValue(const std::string& key) { return findTip(TipsJson, key); }

// Hint texts are stored per level and number: key "ab" with index 2 looks up "ab_2".
std::string DataController::getLevelTip(const std::string& levelKey, int index) {
  return findTip(TipsJson, levelKey + "_" + std::to_string(index));
}

}  // namespace shell
