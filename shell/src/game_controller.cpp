/*
 * Loads the level and achievement tables when the first controller awakes and answers lookups by
 * index from them. The scene moves and dialogs of the same class build on these lookups, so they
 * need awake to have run.
 */
#include "shell/game_controller.h"

#include <utility>

#include "engine/engine.h"
#include "engine/resources.h"
#include "shell/decimal_text.h"
#include "shell/singleton.h"
#include "shell/tables.h"

namespace shell {

void GameController::awake() {
  if (!claimPersistentInstance(inst, *this)) return;
  // Each table read once: the check reads the records as well.
  LevelScenesJson = loadLevelScenesTable(
      engine().resources(), [&engine = engine()](const std::string& scene) { return engine.hasScene(scene); },
      &mLevelScenesList);
  std::vector<Achievements> achievements;
  AchievementsJson = loadAchievementsTable(engine().resources(), &achievements);
  UIVelmora::rememberAchievements(AchievementsJson, std::move(achievements));
}

void GameController::onDestroy() { releasePersistentInstance(inst, *this); }

std::string GameController::getLevelScenesName(const std::string& Index) const {
  for (const auto& record : mLevelScenesList) {
    if (record.Index == Index) return record.SceneName;
  }
  return {};
}

// Gives 0 while no level record has been chosen, or when its index is not a decimal number.
int GameController::getCurrentLevelIndex() const { return parseDecimal<int>(mLevelScenes.Index).value_or(0); }

// Searches the parsed table text and returns a copy, or nothing for an unknown index.
std::optional<Achievements> GameController::getAchievementsInfo(const std::string& Index) const {
  std::optional<Achievements> found;
  for (auto& record : parseAchievements(AchievementsJson)) {
    if (record.Index == Index) found = record;
  }
  return found;
}

}  // namespace shell
