// The table of level scripts: one line per script file of this folder.
#include "levels/level_script_table.h"

void addLevel_zhaokouzhao(engine::GameObject& object);
void addLevel_shafaxiadekouzhao(engine::GameObject& object);

const std::vector<LevelScriptEntry>& levelScriptTable() {
  static const std::vector<LevelScriptEntry> table = {
      {"Level_zhaokouzhao", &addLevel_zhaokouzhao},
      {"Level_shafaxiadekouzhao", &addLevel_shafaxiadekouzhao},
  };
  return table;
}

const LevelScriptEntry* findLevelScript(const std::string& sceneName) {
  for (const auto& entry : levelScriptTable()) {
    if (entry.sceneName == sceneName) return &entry;
  }
  return nullptr;
}
