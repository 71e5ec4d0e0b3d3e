#include "shell/scenes.h"

#include "engine/audio.h"
#include "shell/app_enter_scene_controller.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "shell/host_bridges.h"
#include "shell/loading_canvas_controller.h"
#include "shell/screens/main_scene_controller.h"
#include "shell/sound_controller.h"

namespace {

template <class Controller>
Controller& persistentObject(engine::SceneContext& context, const char* name) {
  return context.engine().createObject(name).addComponent<Controller>();
}

void buildSound(engine::SceneContext& context) {
  auto& sound = persistentObject<soundController>(context, "soundController");
  for (const char* clip : {"over", "win", "itemClicked"}) sound.sound_List.push_back({clip, clip});
  for (const char* clip : {"tiaoqi", "ufox", "luan", "paizhao", "niaojiao"}) sound.sound_Listnew.push_back({clip, clip});
  sound.soundIsOn = context.flag("soundIsOn", true);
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
  analytics.androidAppKey = settings.analyticsAndroidKey;
  analytics.iosAppKey = settings.analyticsIosKey;
  persistentObject<exitController>(context, "exitController");
  persistentObject<platformController>(context, "platformController");
  persistentObject<rateController>(context, "rateController");
  persistentObject<moregameController>(context, "moregameController");
}

}  // namespace

void registerShellScenes(engine::Engine& engine, const engine::Settings& settings) {
  engine.registerScene(kEntrySceneName, [settings](engine::SceneContext& context) { buildEntryScene(context, settings); });
  engine.registerScene("Main", [](engine::SceneContext& context) {
    context.engine().createObject("MainSceneController").addComponent<MainSceneController>();
  });
  engine.registerScene("Help", [](engine::SceneContext&) {});
}
