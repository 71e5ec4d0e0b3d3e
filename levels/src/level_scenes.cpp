/*
 * Turns the script table into scenes: each entry's factory creates one object and adds the
 * LevelController before the level script, since the script's initLevel looks that controller up
 * on its own object.
 */
#include "levels/level_scenes.h"

#include "levels/drag_and_drop_manager.h"
#include "levels/level_controller.h"
#include "levels/level_script_table.h"
#include "shell/game_controller.h"

namespace levels {

void registerLevelScenes(engine::Engine& engine) {
  shell::GameController::onDragReset = [] { DragAndDropManager::reset(); };
  for (const LevelScriptEntry& entry : levelScriptTable()) {
    engine.registerScene(entry.sceneName, [addScript = entry.addScript](engine::SceneContext& context) {
      engine::GameObject& object = context.engine().createObject("LevelController");
      object.addComponent<LevelController>();
      addScript(object);
    });
  }
}

}  // namespace levels
