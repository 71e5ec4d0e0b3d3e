// The achievement screen: every ending in a cleared and a failed list, with
// counters, new marks and the detail popup.
#pragma once

#include <memory>
#include <vector>

#include "UIVelmora/UI_UIAchievementForm.h"
#include "ui/events.h"
#include "ui/list.h"
#include "ui_package/achieve_item.h"
#include "ui_package/achievements_record.h"

namespace UIVelmora {

class UI_UIAchievement : public UI_UIAchievementForm {
 public:
  // Reads the achievement table of the running game before the toolkit builds the screen.
  UI_UIAchievement();
  static std::shared_ptr<UI_UIAchievement> CreateInstance();

  // Records are shared (the entries' mAchievements point into these lists).
  const std::vector<std::shared_ptr<Achievements>>& achievementsList() const { return AchievementsList; }
  const std::vector<std::shared_ptr<Achievements>>& achievementsListOfClear() const {
    return AchievementsListOfClear;
  }
  const std::vector<std::shared_ptr<Achievements>>& achievementsListOfLose() const {
    return AchievementsListOfLose;
  }

  void Init();
  void updateAllNewNumber();
  void showAchievementDetail();

 private:
  void itemClearClicked(ui::EventContext& event);
  void itemLoseClicked(ui::EventContext& event);
  // Fills `list` with one entry per record; returns how many are reached.
  int fillList(const std::shared_ptr<ui::List>& list,
               const std::vector<std::shared_ptr<Achievements>>& records, int newMark);
  void entryClicked(ui::EventContext& event, const char* eventPrefix);

  // The achievement table in its text's order, parsed by the constructor.
  std::vector<std::shared_ptr<Achievements>> AchievementsList;
  // Empty at construction; filled by the screen's Init.
  std::vector<std::shared_ptr<Achievements>> AchievementsListOfClear;
  std::vector<std::shared_ptr<Achievements>> AchievementsListOfLose;
  // The entry tapped last; none at first.
  std::shared_ptr<UI_achieveitem> m_UI_achieveitem;
};

}  // namespace UIVelmora
