/*
 * Registers the builders that fill the shell's scenes with objects. The entry scene creates the
 * controllers that other scenes reach through their static instances, Main creates the menu
 * controller, and the comic scene gets its level and waiting time from the scene configuration. A
 * listener on scene loading adds the frame-rate readout where it is configured.
 */
#include "shell/scenes.h"

#include <climits>
#include <cmath>

#include "engine/audio.h"
#include "shell/app_enter_scene_controller.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "shell/host_bridges.h"
#include "shell/loading_canvas_controller.h"
#include "shell/screens/main_scene_controller.h"
#include "shell/screens/manhua_controller.h"
#include "shell/screens/show_fps.h"
#include "shell/sound_controller.h"

namespace shell {

namespace {

// The object name matters beyond lookup: the host bridges register their receivers under it, so
// renaming an object here changes the address the host must use.
template <class Controller>
Controller& persistentObject(engine::SceneContext& context, const char* name) {
  return context.engine().createObject(name).addComponent<Controller>();
}

void buildSound(engine::SceneContext& context) {
  auto& sound = persistentObject<soundController>(context, "soundController");
  for (const char* clip : {"over", "win", "itemClicked"}) sound.sound_List.push_back({clip, clip});
  for (const char* clip : {"tiaoqi", "ufox", "luan", "paizhao", "niaojiao"}) sound.sound_Listnew.push_back({clip, clip});
  sound.soundIsOn = context.flag("soundIsOn", true);
  // Only chooses the clip; starting and stopping the music is left to the sound controller.
  context.engine().audio().music().setClip("bgm");
}

void buildEntryScene(engine::SceneContext& context, const engine::Settings& settings) {
  auto& enter = context.engine().createObject("AppEnterSceneController").addComponent<AppEnterSceneController>();
  enter.needClearCatch = context.flag("needClearCatch", false);
  enter.openAllLevels = context.flag("openAllLevels", false);
  persistentObject<GameController>(context, "GameController");
  persistentObject<DataController>(context, "DataController");
  buildSound(context);
  persistentObject<LoadingCanvasController>(context, "LoadingCanvasController");
  persistentObject<adController>(context, "adController");
  persistentObject<adjustController>(context, "adjustController");
  persistentObject<loginController>(context, "loginController");
  auto& analytics = persistentObject<umengController>(context, "umengController");
  // The keys are set after the component is added, so awake cannot count on them. They must be in
  // place before umengController::start, which on iPhone passes iosAppKey on at once.
  analytics.androidAppKey = settings.analyticsAndroidKey;
  analytics.iosAppKey = settings.analyticsIosKey;
  persistentObject<exitController>(context, "exitController");
  persistentObject<platformController>(context, "platformController");
  persistentObject<rateController>(context, "rateController");
  persistentObject<moregameController>(context, "moregameController");
}

// A configured whole number; `fallback` for what is no number, clamped to int.
int wholeNumber(const engine::SceneContext& context, const char* field, int fallback) {
  const double value = context.number(field, fallback);
  // NaN fails both comparisons below, and converting it or an out-of-range double to int is
  // undefined, so these cases are settled before the cast. 3.7 gives 3, -3.7 gives -3, and 1e12
  // gives INT_MAX.
  if (std::isnan(value)) return fallback;
  if (value <= INT_MIN) return INT_MIN;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

// The comic: a short story of a family wearing masks and washing hands, then
// the first level.
void buildComicScene(engine::SceneContext& context) {
  auto& object = context.engine().createObject("manhuaController");
  auto& comic = object.addComponent<manhuaController>();
  // Without configured values the comic leads to level 1 and waitTime is 10.
  comic.willGoToLevel = wholeNumber(context, "willGoToLevel", 1);
  comic.waitTime = wholeNumber(context, "waitTime", 10);
  object.addComponent<ManhuaScene>();
}

}  // namespace

void registerShellScenes(engine::Engine& engine, const engine::Settings& settings) {
  // The settings are captured by value, because the builder may run after the caller's object is
  // gone.
  engine.registerScene(kEntrySceneName, [settings](engine::SceneContext& context) { buildEntryScene(context, settings); });
  engine.registerScene("Main", [](engine::SceneContext& context) {
    // MainSceneController::menuStands searches by this same name, so the object must be created
    // under it.
    context.engine().createObject(MainSceneController::kObjectName).addComponent<MainSceneController>();
  });
  // Registered with an empty builder, so the scene is known to the engine but gets no objects
  // here.
  engine.registerScene("Help", [](engine::SceneContext&) {});
  engine.registerScene(ManhuaScene::kSceneName, buildComicScene);
  // Every scene carries the frame-rate readout while its "showFps" flag is set.
  engine.addSceneLoadedListener([&engine](const std::string& scene) {
    // Builds a context for the scene just loaded, so the flag is read for that scene and not for
    // the previous one. The engine is captured by reference and must outlive this listener.
    if (engine::SceneContext(engine, engine.sceneConfig(), scene).flag("showFps", false)) {
      engine.createObject("ShowFPS").addComponent<ShowFPS>();
    }
  });
}

}  // namespace shell
