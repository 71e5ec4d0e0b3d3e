#include "levels/level_scenes.h"

#include "engine/resources.h"
#include "levels/drag_and_drop_manager.h"
#include "levels/level_controller.h"
#include "levels/level_script_table.h"
#include "shell/game_controller.h"
#include "shell/records.h"

void registerLevelScenes(engine::Engine& engine) {
  GameController::onDragReset = [] { DragAndDropManager::reset(); };
  for (const LevelScenes& record : parseLevelScenes(engine.resources().loadText("LevelScenes"))) {
    const LevelScriptEntry* entry = findLevelScript(record.SceneName);
    if (!entry) continue;
    engine.registerScene(record.SceneName, [addScript = entry->addScript](engine::SceneContext& context) {
      engine::GameObject& object = context.engine().createObject("LevelController");
      object.addComponent<LevelController>();
      addScript(object);
    });
  }
}
