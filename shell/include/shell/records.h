// Records of the game's three tables and their JSON lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui_package/achievements_record.h"

namespace shell {

struct LevelScenes {
  std::string Index;      // level number in decimal
  std::string SceneName;  // engine scene of the level
  std::string Name;       // display name
};

struct LevelTips {
  std::string level;  // message key or tip key
  std::string tip;
};

// The achievement record lives with the screens that show it.
using UIVelmora::Achievements;
using UIVelmora::parseAchievements;

// Parse a JSON list of records; missing members read empty. Text that is not
// a JSON list yields an empty list.
std::vector<LevelScenes> parseLevelScenes(std::string_view json);
std::vector<LevelTips> parseLevelTips(std::string_view json);

// The level key of a scene name: the text after the first "_" up to the next
// "_" or the end; empty when there is no "_".
std::string levelKeyOfScene(std::string_view sceneName);
// ASCII letters in lower case, for the case-blind key rules.
std::string lowerCase(std::string_view text);
// The part of an achievement key before its first "_", or the whole key.
std::string levelKeyOfAchievement(std::string_view achievementKey);

}  // namespace shell
