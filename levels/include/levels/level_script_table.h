// The table of level scripts by scene name ("Level_zhaokouzhao"). Each script
// is one file in levels/src/scripts/ and one line of the table there.
#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"

namespace levels {

struct LevelScriptEntry {
  std::string sceneName;
  // Adds the script component to the level's object (which already carries LevelController).
  void (*addScript)(engine::GameObject& object);
};

const std::vector<LevelScriptEntry>& levelScriptTable();
// The entry of `sceneName`, or null.
const LevelScriptEntry* findLevelScript(const std::string& sceneName);

}  // namespace levels
