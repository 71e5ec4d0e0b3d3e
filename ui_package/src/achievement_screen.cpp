// Constructor of the achievements screen: reads the achievement table before the
// toolkit builds the screen from the package.
#include <utility>

#include "UIVelmora/UI_UIAchievement.h"
#include "ui_package/achievements_record.h"
#include "ui_package/achievements_source.h"

namespace UIVelmora {

UI_UIAchievement::UI_UIAchievement() {
  std::string table = achievementsTableSource ? achievementsTableSource() : std::string();
  for (Achievements& record : parseAchievements(table)) {
    AchievementsList.push_back(std::make_shared<Achievements>(std::move(record)));
  }
}

}  // namespace UIVelmora
