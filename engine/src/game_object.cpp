/*
 * Links components to their game object and passes their life steps on to the engine. Routines are
 * scheduled under the object's id, which lets destroy() cancel them together.
 */
#include "engine/game_object.h"

#include "engine/engine.h"

namespace engine {

Engine& Component::engine() const { return object_->engine(); }

RoutineId Component::startRoutine(double delaySeconds, std::function<void()> task) {
  Engine& e = engine();
  return e.scheduler().schedule(object_->id(), e.time() + delaySeconds, std::move(task));
}

GameObject::GameObject(Engine& engine, ObjectId id, std::string name)
    : engine_(engine), id_(id), name_(std::move(name)) {}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // A component added to a destroyed object is kept but not awoken.
  if (destroyed_) return;
  if (engine_.buildingScene_) {
    engine_.pendingAwake_.push_back(&ref);
  } else {
    engine_.awakeComponent(ref);
  }
}

void GameObject::destroy() {
  if (destroyed_) return;
  // Set first, so that a destroy() called from onDestroy returns at once.
  destroyed_ = true;
  engine_.scheduler().cancelOwner(id_);
  for (auto& component : components_) {
    if (component->awoken_) component->onDestroy();
    component->alive_.reset();
  }
}

}  // namespace engine
