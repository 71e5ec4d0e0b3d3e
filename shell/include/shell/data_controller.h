// DataController: the persistent saved-state service: stamina and its
// one-second loop, level, hint and achievement state, the string table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async.h"
#include "engine/game_object.h"
#include "engine/json.h"

namespace shell {

class DataController : public engine::Component {
 public:
  static inline DataController* inst = nullptr;

  std::string TipsJson;

 private:
  std::string CurrentLanguage = "textChinese";
  std::int64_t lifeTime = 1;
  std::int64_t TheAwardTime = 300;
  std::int64_t awardTime = 0;

 public:
  std::function<void()> ActionOneSecondPassed;
  std::function<void()> ActionTiLiChanged;
  bool isBack = false;

  void awake() override;
  void onDestroy() override;

  // First-run state when needed, then the one-second loop.
  void InitGame(bool bFlag);

  // Stamina, read clamped into 0..100.
  int getTiLi();
  // False, changing nothing, when the result would be below 0; caps at 100.
  bool setTiLi(int changedValue);
  std::int64_t getAwardTime() const { return awardTime; }
  std::int64_t getLifeTime() const { return lifeTime; }
  void updateTimeAsync();

  int getLevelState(int level);
  void setLevelState(int level, int state);
  void LevelPassed();
  int getLevelTipsState(const std::string& Index);
  void setLevelTipsState(const std::string& Index, int state);
  bool getAchievementsState(const std::string& Index);
  void setAchievementsState(const std::string& Index, int state);
  int getAchievementsIsNew(const std::string& Index);
  void setAchievementsIsNew(const std::string& Index, int state);
  bool getNoAchievementsState(const std::string& Index);
  void setNoAchievementsState(const std::string& Index, int state);

  std::string getLevelName(const std::string& Index);
  std::string getLocalValue(const std::string& key);
  std::string getLevelTip(const std::string& levelKey, int index);

  // First-run contents of the saved dictionaries, from the tables.
  static engine::OrderedJson firstRunLevelStates();
  static engine::OrderedJson firstRunAchievementEntries();
  static engine::OrderedJson firstRunLevelTips();

 private:
  static inline bool allLevelsMode = false;
  // One pass per second of running time for as long as this component's object lives.
  engine::AsyncTask oneSecondLoop();
  engine::Beat oneSecond_{1000};
  // Before the first-run state is written over what the store holds (for `cause`),
  // keeps a copy of the store and says so.
  void keepProgressBeforeReset(const std::string& cause);
  void writeFirstRunState();
};

}  // namespace shell
