// Game objects carrying components with creation (awake), start, per-frame
// (update) and destroy steps. The Engine owns every object; references stay
// valid until the end of the frame in which the object was destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scheduler.h"

namespace engine {

class Engine;
class GameObject;

class Component {
 public:
  virtual ~Component() = default;

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDestroy() {}

  GameObject& gameObject() const { return *object_; }
  Engine& engine() const;
  // A sibling component of the given type on the same object, or null.
  template <class T>
  T* getComponent() const;

  // Runs `task` once on the first frame at or after `delaySeconds` from now;
  // cancelled when this component's object is destroyed.
  RoutineId startRoutine(double delaySeconds, std::function<void()> task);

  // Expires when this component's object is destroyed; lets callbacks kept
  // elsewhere (UI listeners) test whether the component still takes part.
  std::weak_ptr<const void> aliveToken() const { return alive_; }
  // `task` (any callable, an empty std::function included) wrapped so that a
  // call does nothing once this component's object is destroyed.
  template <class Task>
  auto guarded(Task task) const {
    return [alive = aliveToken(), task = std::move(task)](auto&&... args) {
      if (alive.expired()) return;
      if constexpr (std::is_constructible_v<bool, const Task&>) {
        if (!static_cast<bool>(task)) return;
      }
      task(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class GameObject;
  friend class Engine;
  std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
  GameObject* object_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
};

class GameObject {
 public:
  GameObject(Engine& engine, ObjectId id, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }

  // Adds a component. Its awake step runs at once, or, while a scene is being
  // built, after the builder has created every object of the scene.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }

  template <class T>
  T* getComponent() const {
    for (auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }

  // The object survives every later scene load.
  void dontDestroyOnLoad() { persistent_ = true; }
  bool persistent() const { return persistent_; }

  // Destroys the object at once: destroy steps run, timed routines are
  // cancelled, no further step runs. Its memory goes at the end of the frame.
  void destroy();
  bool destroyed() const { return destroyed_; }

 private:
  friend class Engine;
  void attach(std::unique_ptr<Component> component);

  Engine& engine_;
  ObjectId id_;
  std::string name_;
  std::vector<std::unique_ptr<Component>> components_;
  bool persistent_ = false;
  bool destroyed_ = false;
};

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace engine
