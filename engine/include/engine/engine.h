// The Engine owns the clock, the frame loop, the scheduler, the tween
// sequences, the game objects and scenes, and the platform services. One
// Engine is current at a time (the one most recently constructed); engines
// are destroyed in the reverse order of their construction.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/tween.h"

namespace engine {

class PreferencesStore;
class Resources;
class Audio;
class HostBridge;
class AnalyticsClient;
class Random;
class WallClock;

class Engine {
 public:
  // With a virtual clock the engine also gets a virtual wall clock; services
  // default to in-memory or null ones until replaced.
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool hasCurrent();

  // ---- time and frames
  Clock& clock() { return *clock_; }
  // Seconds since start at the beginning of the current frame.
  double time() const { return frameTime_; }
  double realtimeSinceStartup() const { return clock_->now(); }
  std::int64_t frameCount() const { return frameCount_; }
  // One frame: starts, host callbacks, routines, sequences, updates, frame
  // hooks, then scene loads and freeing of destroyed objects.
  void tick();
  // Virtual clock only: ticks frames of 1/60 s until `seconds` have passed.
  void advance(double seconds);

  Application& application() { return application_; }

  // ---- objects and scenes
  GameObject& createObject(std::string name);
  // Live (not destroyed) objects in creation order.
  std::vector<GameObject*> objects() const;
  GameObject* findObject(const std::string& name) const;

  void registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const { return scenes_.count(name) != 0; }
  // Loads at the end of the current frame, or at once outside a frame. An
  // unknown name is logged as an error and changes nothing.
  void loadScene(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  SceneConfig& sceneConfig() { return sceneConfig_; }
  // Called after each scene load with the new scene's name. Returns an id for
  // removeSceneLoadedListener.
  int addSceneLoadedListener(std::function<void(const std::string&)> listener);
  void removeSceneLoadedListener(int id);

  // ---- timed work
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  SequenceId playSequence(Sequence sequence) { return tweens_.play(std::move(sequence), frameTime_); }
  // Called once per frame after component updates; for toolkits. Returns an id.
  // `nextDue` tells when the hook next has work of its own (engine time;
  // infinity: none); without it the hook only runs in frames that other work
  // brings.
  int addFrameHook(std::function<void()> hook, std::function<double()> nextDue = {});
  void removeFrameHook(int id);
  // Engine time of the next frame that has work: due routines, sequence
  // steps, host callbacks, frame hooks' own work, pending starts or scene
  // loads (the current frame time when something waits already); infinity
  // when only input can bring any. A host may sleep until then.
  double nextWorkTime() const;

  // ---- services
  PreferencesStore& preferences() { return *preferences_; }
  void setPreferences(std::unique_ptr<PreferencesStore> store);
  Resources& resources() { return *resources_; }
  void setResources(std::unique_ptr<Resources> resources);
  Audio& audio() { return *audio_; }
  void setAudio(std::unique_ptr<Audio> audio);
  HostBridge& host() { return *host_; }
  void setHost(std::unique_ptr<HostBridge> host);
  AnalyticsClient& analytics() { return *analytics_; }
  void setAnalytics(std::unique_ptr<AnalyticsClient> analytics);
  Random& random() { return *random_; }
  void setRandom(std::unique_ptr<Random> random);
  WallClock& wallClock() { return *wallClock_; }
  void setWallClock(std::unique_ptr<WallClock> wallClock);

 private:
  friend class GameObject;
  void awakeComponent(Component& component);
  void runPendingStarts();
  void processSceneLoads();
  void loadSceneNow(const std::string& name);
  void freeDestroyed();

  std::unique_ptr<Clock> clock_;
  double frameTime_ = 0;
  std::int64_t frameCount_ = 0;
  bool inFrame_ = false;
  Application application_;

  Scheduler scheduler_;
  Tweens tweens_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  ObjectId nextObjectId_ = 1;
  std::vector<Component*> pendingAwake_;  // held back while a scene is built
  std::vector<Component*> pendingStart_;
  bool buildingScene_ = false;

  std::map<std::string, SceneBuilder> scenes_;
  std::vector<std::string> sceneRequests_;
  std::string activeScene_;
  SceneConfig sceneConfig_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneLoadedListeners_;
  struct FrameHook {
    int id;
    std::function<void()> run;
    std::function<double()> nextDue;
  };
  std::vector<FrameHook> frameHooks_;
  int nextHookId_ = 1;

  std::unique_ptr<PreferencesStore> preferences_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<HostBridge> host_;
  std::unique_ptr<AnalyticsClient> analytics_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<WallClock> wallClock_;
  Engine* previous_ = nullptr;
};

}  // namespace engine
