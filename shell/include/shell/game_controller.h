// GameController: the persistent central controller of the shell: the level
// table, the current level, scene changes, dialogs, hints and rewards.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "shell/records.h"

namespace ui {
class Object;
}

namespace shell {

class GameController : public engine::Component {
 public:
  static inline GameController* inst = nullptr;

  LevelScenes mLevelScenes;
  int currentAchievementIndex = 0;
  std::string LevelScenesJson;
  std::string AchievementsJson;

 private:
  std::vector<LevelScenes> mLevelScenesList;

 public:
  // The level table, parsed from LevelScenesJson when the controller awoke.
  const std::vector<LevelScenes>& levelScenesList() const { return mLevelScenesList; }

  bool isFromStoryList = false;
  bool isTiliReward = false;
  bool isTiliReward2 = false;
  bool isTiliReward3 = false;
  int tipsIndex = 0;

  void awake() override;
  void onDestroy() override;

  // ---- tables
  std::string getLevelScenesName(const std::string& Index) const;
  int getCurrentLevelIndex() const;
  std::optional<Achievements> getAchievementsInfo(const std::string& Index) const;

  // ---- scene changes
  void ChangeSceneToMain();
  void ChangeSceneToLevel(const std::string& levelIndex);
  void ChangeSceneToNextLevel();
  void ChangeSceneToReplayLevel();
  void ChangeSceneToHelp();
  void ChangeSceneToStory(int index);
  void ChangeSceneToEnd();

  // ---- dialogs, hints and rewards
  void showMessage(const std::string& keyTitle, const std::string& keyMsg);
  void showYNMessage(const std::string& keyTitle, const std::string& keyMsg, std::function<void()> callback_btnOK,
                     std::function<void()> callback_btnNo);
  void showYNMessage2(const std::string& keyTitle, const std::string& keyMsg, std::function<void()> callback_btnOK,
                      std::function<void()> callback_btnNo);
  void showTips(int c_num);
  void ShowTiLINotEnough();
  void ShowNewDayReward();
  void callback_Reward();
  void callback_Reward2();
  void callback_Reward3();
  void effectTiLi(int num);

  // Run at every scene change to discard the drag agent; set by level play.
  static inline std::function<void()> onDragReset;
  // Run with each dialog the controller puts on the root; set by level play,
  // which closes the dialogs opened over a level when it is left.
  static inline std::function<void(const std::shared_ptr<ui::Object>&)> onDialogShown;
  // Seconds after the change to the main menu at which the coming-soon
  // message of the last first-chapter level shows.
  static constexpr double kComingSoonDelay = 1.1;

 private:
  void dragReset();
  // The level ChangeSceneToNextLevel moves on to; none after level 20 and from level 40.
  std::optional<int> nextLevel() const;
};

}  // namespace shell
