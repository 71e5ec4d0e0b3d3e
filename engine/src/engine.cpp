/*
 * Runs the game frame by frame and owns its objects, scenes and services. A component is awoken
 * first, started later and updated only once started; objects marked destroyed stay in memory
 * until freeDestroyed. Scene loads asked for during a frame wait until its updates and hooks are
 * done, so objects are not freed under a running update. Engines form a chain through previous_,
 * with the newest one as the current engine.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/analytics.h"
#include "engine/audio.h"
#include "engine/datetime.h"
#include "engine/host_bridge.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/version.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      preferences_(std::make_unique<MemoryPreferences>()),
      resources_(std::make_unique<Resources>()),
      audio_(std::make_unique<Audio>()),
      host_(std::make_unique<HostBridge>()),
      analytics_(std::make_unique<RecordingAnalytics>()),
      random_(std::make_unique<Random>()),
      previous_(currentEngine) {
  if (clock_->isVirtual()) {
    // Virtual wall time begins at the real time and from then on moves only with the engine's
    // clock.
    wallClock_ = std::make_unique<VirtualWallClock>(*clock_, SystemWallClock().unixNow());
  } else {
    wallClock_ = std::make_unique<SystemWallClock>();
  }
  application_.version = kApplicationVersion;
#ifdef VELMORA_DEBUG_BUILD
  application_.debugBuild = true;
#endif
  frameTime_ = clock_->now();
  currentEngine = this;
}

Engine::~Engine() {
  // Objects are all told to end before the first is freed, so that onDestroy can still reach other
  // objects and the services.
  for (auto& object : objects_) {
    if (!object->destroyed_) object->destroy();
  }
  objects_.clear();
  if (currentEngine == this) {
    currentEngine = previous_;
    return;
  }
  // Out of order: the later engines stay current, and none falls back to this one.
  logError("an engine was destroyed before an engine constructed after it");
  // Takes this engine out of the chain: with A, B and C made in that order and B destroyed first,
  // C now falls back to A.
  for (Engine* later = currentEngine; later; later = later->previous_) {
    if (later->previous_ == this) later->previous_ = previous_;
  }
}

Engine& Engine::current() {
  if (!currentEngine) throw std::logic_error("no engine is running");
  return *currentEngine;
}

bool Engine::hasCurrent() { return currentEngine != nullptr; }

// The order matters: starts run first, so a component made in the last frame is started before its
// first update. Host callbacks, scheduled tasks and tweens come before the updates, which
// therefore see their results. Freeing comes last.
void Engine::tick() {
  clock_->startFrame();
  frameTime_ = clock_->now();
  ++frameCount_;
  inFrame_ = true;

  runPendingStarts();
  host_->deliverPending(frameTime_);
  scheduler_.runDue(frameTime_);
  tweens_.update(frameTime_);
  // Walks by index because an update may create objects and grow the vector, which would break
  // iterators. Objects added on the way are reached too, but not updated before they are started.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject& object = *objects_[i];
    for (std::size_t c = 0; c < object.components_.size() && !object.destroyed_; ++c) {
      Component& component = *object.components_[c];
      if (component.started_) component.update();
    }
  }
  // Works on a copy because hooks may add or remove hooks. The id check skips one removed by an
  // earlier hook; one added now first runs in the next frame.
  auto hooks = frameHooks_;
  for (auto& hook : hooks) {
    bool stillThere = std::any_of(frameHooks_.begin(), frameHooks_.end(),
                                  [id = hook.id](const auto& h) { return h.id == id; });
    if (stillThere) hook.run();
  }
  processSceneLoads();
  freeDestroyed();
  inFrame_ = false;
}

void Engine::advance(double seconds) {
  if (!clock_->isVirtual()) throw std::logic_error("advance needs a virtual clock");
  if (seconds <= 0) return;
  // Rounds up to whole frames, with a small tolerance for floating-point noise: a span worth 3
  // frames gives 2.999999, cut to 2, plus 1 = 3, and one worth 3.2 frames gives 4.
  const auto frames = static_cast<std::int64_t>(seconds * VirtualClock::kFramesPerSecond - 1e-6) + 1;
  for (std::int64_t i = 0; i < frames; ++i) tick();
}

GameObject& Engine::createObject(std::string name) {
  objects_.push_back(std::make_unique<GameObject>(*this, nextObjectId_++, std::move(name)));
  return *objects_.back();
}

std::vector<GameObject*> Engine::objects() const {
  std::vector<GameObject*> live;
  for (auto& object : objects_) {
    if (!object->destroyed_) live.push_back(object.get());
  }
  return live;
}

GameObject* Engine::findObject(const std::string& name) const {
  for (auto& object : objects_) {
    if (!object->destroyed_ && object->name() == name) return object.get();
  }
  return nullptr;
}

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

// Outside a frame the scene is loaded before this returns; inside one the request only joins the
// queue.
void Engine::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    logError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  sceneRequests_.push_back(name);
  if (!inFrame_) processSceneLoads();
}

int Engine::addSceneLoadedListener(std::function<void(const std::string&)> listener) {
  int id = nextHookId_++;
  sceneLoadedListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Engine::removeSceneLoadedListener(int id) {
  std::erase_if(sceneLoadedListeners_, [id](const auto& l) { return l.first == id; });
}

int Engine::addFrameHook(std::function<void()> hook, std::function<double()> nextDue) {
  int id = nextHookId_++;
  frameHooks_.push_back({id, std::move(hook), std::move(nextDue)});
  return id;
}

void Engine::removeFrameHook(int id) {
  std::erase_if(frameHooks_, [id](const auto& h) { return h.id == id; });
}

// Waiting starts, awakes or scene loads count as due now. Hooks without a nextDue function and the
// components' updates do not bring the time forward.
double Engine::nextWorkTime() const {
  if (!pendingStart_.empty() || !pendingAwake_.empty() || !sceneRequests_.empty()) return frameTime_;
  double due = std::min({scheduler_.nextDue(), tweens_.nextDue(), host_->nextDue(frameTime_)});
  for (const auto& hook : frameHooks_) {
    if (hook.nextDue) due = std::min(due, hook.nextDue());
  }
  return due;
}

void Engine::processSceneLoads() {
  while (!sceneRequests_.empty()) {
    // A copy, because erasing the request destroys the string that loadSceneNow would be reading.
    std::string name = sceneRequests_.front();
    sceneRequests_.erase(sceneRequests_.begin());
    loadSceneNow(name);
  }
}

void Engine::loadSceneNow(const std::string& name) {
  for (auto& object : objects_) {
    if (!object->destroyed_ && !object->persistent_) object->destroy();
  }
  freeDestroyed();

  activeScene_ = name;
  // Only persistent objects are left at this point, so everything from this index on belongs to
  // the new scene.
  const std::size_t firstNew = objects_.size();
  // While this is set, attach() queues components instead of awaking them, so the builder finishes
  // the whole scene before the first awake().
  buildingScene_ = true;
  SceneContext context(*this, sceneConfig_, name);
  scenes_.at(name)(context);
  buildingScene_ = false;

  // Every creation step of the new scene runs before any of its start steps.
  auto awakeNow = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (Component* component : awakeNow) {
    if (!component->object_->destroyed_) awakeComponent(*component);
  }
  // The pointers are gathered first because start() may add objects or components to the vectors
  // walked here. Components added to persistent objects are not included; the next tick starts
  // them.
  std::vector<Component*> starts;
  for (std::size_t i = firstNew; i < objects_.size(); ++i) {
    for (auto& component : objects_[i]->components_) starts.push_back(component.get());
  }
  for (Component* component : starts) {
    if (!component->object_->destroyed_ && component->awoken_ && !component->started_) {
      component->started_ = true;
      // Awaking put the component on the pending list as well; it leaves that list here because it
      // is started now.
      std::erase(pendingStart_, component);
      component->start();
    }
  }
  auto listeners = sceneLoadedListeners_;
  for (auto& [id, listener] : listeners) {
    bool stillThere = std::any_of(sceneLoadedListeners_.begin(), sceneLoadedListeners_.end(),
                                  [id = id](const auto& l) { return l.first == id; });
    if (stillThere) listener(name);
  }
}

void Engine::awakeComponent(Component& component) {
  component.awoken_ = true;
  pendingStart_.push_back(&component);
  component.awake();
}

void Engine::runPendingStarts() {
  auto starts = std::move(pendingStart_);
  pendingStart_.clear();
  for (Component* component : starts) {
    if (!component->object_->destroyed_ && !component->started_) {
      component->started_ = true;
      component->start();
    }
  }
}

void Engine::freeDestroyed() {
  // The pending lists hold plain pointers, so they are cleaned while the objects they look into
  // still exist.
  std::erase_if(pendingStart_, [](Component* c) { return c->object_->destroyed_; });
  std::erase_if(pendingAwake_, [](Component* c) { return c->object_->destroyed_; });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

// The previous service is destroyed on replacement, so references to it must not be kept across a
// setter call.
#define VELMORA_SERVICE_SETTER(Type, setter, member) \
  void Engine::setter(std::unique_ptr<Type> value) { member = std::move(value); }
VELMORA_SERVICE_SETTER(PreferencesStore, setPreferences, preferences_)
VELMORA_SERVICE_SETTER(Resources, setResources, resources_)
VELMORA_SERVICE_SETTER(Audio, setAudio, audio_)
VELMORA_SERVICE_SETTER(HostBridge, setHost, host_)
VELMORA_SERVICE_SETTER(AnalyticsClient, setAnalytics, analytics_)
VELMORA_SERVICE_SETTER(Random, setRandom, random_)
VELMORA_SERVICE_SETTER(WallClock, setWallClock, wallClock_)
#undef VELMORA_SERVICE_SETTER

}  // namespace engine
