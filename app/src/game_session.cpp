/*
 * Assembles an engine from the options: clocks and random source first, then storage, resources
 * and host, then the UI globals, and last the scenes, which are registered with the finished
 * engine. Nothing is loaded until start() asks for the entry scene. The UI root and package
 * settings are static state shared by the process, which is why the destructor resets the root.
 */
#include "app/game_session.h"

#include "engine/analytics.h"
#include "engine/data_dir.h"
#include "engine/datetime.h"
#include "engine/host_bridge.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "levels/level_scenes.h"
#include "shell/scenes.h"
#include "ui/ui.h"

namespace app {

namespace {

// Stands in for the phone host: answers the analytics log-in with the channel
// of the settings and a rewarded video with its completion.
std::unique_ptr<engine::HostBridge> makeHost(engine::Platform platform, const engine::Settings& settings) {
  // On the desktop platform the plain bridge is used, with no simulated answers set up.
  if (platform == engine::Platform::Desktop) return std::make_unique<engine::HostBridge>();
  auto host = std::make_unique<engine::SimulatedAndroidHost>();
  host->answer("request_android_umengLogin", "umengController", "callback_Umeng",
               settings.simulatedHostChannel, 0.1);
  host->answer("request_android_video", "adController", "callback_video", {}, 1.0);
  return host;
}

}  // namespace

GameSession::GameSession(const Options& options, bool virtualClock)
    : GameSession(options, virtualClock
                               ? std::unique_ptr<engine::Clock>(std::make_unique<engine::VirtualClock>())
                               : std::make_unique<engine::SystemClock>()) {}

GameSession::GameSession(const Options& options, std::unique_ptr<engine::Clock> clock) : options_(options) {
  // Read before the clock is moved into the engine, after which `clock` is null.
  const bool virtualClock = clock->isVirtual();
  engine_ = std::make_unique<engine::Engine>(std::move(clock));
  engine::Engine& e = *engine_;
  e.application().platform = options.platform;
  e.setRandom(std::make_unique<engine::Random>(options.seed));
  if (virtualClock) {
    // Without a start option the virtual wall clock begins at the real present time, so such runs
    // see different dates; a fixed start makes them repeatable.
    const std::int64_t start = options.start ? engine::fromLocal(*engine::parseLocalDateTime(*options.start))
                                             : engine::SystemWallClock().unixNow();
    e.setWallClock(std::make_unique<engine::VirtualWallClock>(e.clock(), start));
  }

  std::string folderProblem;
  dataDir_ = engine::dataDirectory(options.dataDir, &folderProblem);
  // An empty problem text means the folder can be used. The lock is then taken before the
  // preferences are opened, so that a second process fails before it reaches the store. Otherwise
  // preferences live in memory only and carry the reason they are unsaved.
  if (folderProblem.empty()) {
    dataDirLock_.emplace(dataDir_);
    e.setPreferences(std::make_unique<engine::SqlitePreferences>(dataDir_ / engine::kPreferencesFileName));
  } else {
    e.setPreferences(std::make_unique<engine::MemoryPreferences>());
    e.preferences().markUnsaved(folderProblem);
  }
  e.setAnalytics(std::make_unique<engine::JsonlAnalytics>(dataDir_ / engine::kAnalyticsFileName));
  e.setResources(std::make_unique<engine::Resources>(options.assetsDir / "resources"));
  // Loaded ahead of the host and the shell scenes, since both are built from it.
  const engine::Settings settings = engine::Settings::load(options.assetsDir / "settings.json");
  e.setHost(makeHost(options.platform, settings));

  ui::Packages::setAssetsRoot(options.assetsDir);
  ui::Packages::setStampsDir(options.packageStampsDir);
  ui::Root::instance().setSize(ui::kDesignWidth, ui::kDesignHeight);

  // Options reach the scenes as "1" or "0" strings. The sound entry is inverted: noSound = true
  // stores soundIsOn = "0".
  e.sceneConfig().set("needClearCatch", options.clearCache ? "1" : "0");
  e.sceneConfig().set("openAllLevels", options.openAllLevels ? "1" : "0");
  e.sceneConfig().set("soundIsOn", options.noSound ? "0" : "1");
  e.sceneConfig().set("showFps", options.showFps ? "1" : "0");
  shell::registerShellScenes(e, settings);
  levels::registerLevelScenes(e);
}

GameSession::~GameSession() {
  // The root and its objects are dropped while the engine still exists, and the engine goes before
  // the folder lock.
  ui::Root::reset();
  engine_.reset();
}

void GameSession::start() { engine_->loadScene(shell::kEntrySceneName); }

}  // namespace app
