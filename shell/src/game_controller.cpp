#include "shell/game_controller.h"

#include "engine/engine.h"
#include "engine/resources.h"
#include "shell/decimal_text.h"
#include "shell/singleton.h"
#include "shell/tables.h"
#include "ui_package/achievements_source.h"

void GameController::awake() {
  if (!claimPersistentInstance(inst, *this)) return;
  LevelScenesJson =
      loadLevelScenesTable(engine().resources(),
                           [&engine = engine()](const std::string& scene) { return engine.hasScene(scene); });
  AchievementsJson = loadAchievementsTable(engine().resources());
  mLevelScenesList = parseLevelScenes(LevelScenesJson);
  UIVelmora::achievementsTableSource = [] { return inst ? inst->AchievementsJson : std::string(); };
}

void GameController::onDestroy() { releasePersistentInstance(inst, *this); }

std::string GameController::getLevelScenesName(const std::string& Index) const {
  for (const auto& record : mLevelScenesList) {
    if (record.Index == Index) return record.SceneName;
  }
  return {};
}

int GameController::getCurrentLevelIndex() const { return parseDecimal<int>(mLevelScenes.Index).value_or(0); }

std::optional<Achievements> GameController::getAchievementsInfo(const std::string& Index) const {
  std::optional<Achievements> found;
  for (auto& record : parseAchievements(AchievementsJson)) {
    if (record.Index == Index) found = record;
  }
  return found;
}
