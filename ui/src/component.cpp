/*
 * Keeps a component's children, controllers and transitions, and the links from them back to it.
 * Children are held by shared pointers, while their parent_ is a raw pointer that must be cleared
 * when a child leaves or the component goes away. Changes to the child list reset the cached
 * display order and report onChildrenChanged. A controller's page and the component's size reach
 * the children through the gears and relations in their extras. ShowUI, HideUI and RemoveUI place
 * the component on the Root, hide it, and dispose it.
 */
#include "ui/component.h"

#include <algorithm>

#include "object_extras.h"
#include "ui/controller.h"
#include "ui/root.h"
#include "ui/transition.h"

namespace ui {

// Children and controllers can outlive the component through shared pointers held elsewhere, so
// their raw back pointers are cleared; otherwise they would point to freed memory.
Component::~Component() {
  for (auto& child : children_) child->parent_ = nullptr;
  for (auto& controller : controllers_) controller->owner_ = nullptr;
}

std::shared_ptr<Object> Component::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) detail::throwIndexError("child", index, numChildren());
  return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<Object> Component::getChild(const std::string& name) const {
  for (auto& child : children_) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

int Component::getChildIndex(const Object& child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &child) return static_cast<int>(i);
  }
  return -1;
}

// Worked out on the first call after a change and then cached. The sort is stable, so equal
// sorting orders keep their list order: A, B, C with orders 0, 5, 0 come out as A, C, B. If the
// list is already sorted, children_ itself is returned without a copy, so a caller that may change
// the children while iterating needs its own copy.
const std::vector<std::shared_ptr<Object>>& Component::displayOrder() const {
  if (!displayOrderKnown_) {
    const auto bySortingOrder = [](const auto& a, const auto& b) {
      return a->sortingOrder() < b->sortingOrder();
    };
    childOrderIsDisplayOrder_ = std::is_sorted(children_.begin(), children_.end(), bySortingOrder);
    if (!childOrderIsDisplayOrder_) {
      sortedChildren_ = children_;
      std::stable_sort(sortedChildren_.begin(), sortedChildren_.end(), bySortingOrder);
    }
    displayOrderKnown_ = true;
  }
  return childOrderIsDisplayOrder_ ? children_ : sortedChildren_;
}

// Has to run whenever the child list or a child's sortingOrder changes, or displayOrder keeps
// returning the old order.
void Component::forgetDisplayOrder() {
  displayOrderKnown_ = false;
  sortedChildren_.clear();
}

void Component::addChild(const std::shared_ptr<Object>& child) {
  if (!child) return;
  // A child that is already here gives up its place first, so its last index is one lower: among
  // three children it goes to 2, while a new child goes to 3.
  const int at = child->parent_ == this ? numChildren() - 1 : numChildren();
  addChildAt(child, at);
}

void Component::addChildAt(const std::shared_ptr<Object>& child, int index) {
  if (isDisposed() || !child || child->isDisposed() || child.get() == this) return;
  const bool here = child->parent_ == this;
  const int count = here ? numChildren() - 1 : numChildren();
  if (index < 0 || index > count) detail::throwIndexError("child", index, count);
  // `child` may refer to the very element of children_ that is erased below, and that may be the
  // last reference; the copy keeps the object alive and is what gets inserted.
  auto keep = child;
  if (here) {
    children_.erase(children_.begin() + getChildIndex(*child));
  } else {
    child->removeFromParent();
    if (child->holder_) return;  // shown by a loader; it stays there
  }
  insertChild(keep, index);
}

void Component::insertChild(const std::shared_ptr<Object>& child, int index) {
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  forgetDisplayOrder();
  onChildrenChanged();
}

void Component::removeChild(const Object& child) {
  const int index = getChildIndex(child);
  if (index >= 0) removeChildAt(index);
}

std::shared_ptr<Object> Component::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) detail::throwIndexError("child", index, numChildren());
  // The copy keeps the child alive past the erase and becomes the return value. The child is
  // unlinked before stopDrag and onChildrenChanged run, so they find the list already without it.
  auto child = children_[static_cast<std::size_t>(index)];
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  forgetDisplayOrder();
  child->stopDrag();
  onChildrenChanged();
  return child;
}

void Component::removeChildren() {
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

std::shared_ptr<Controller> Component::getControllerAt(int index) const {
  if (index < 0 || index >= numControllers()) detail::throwIndexError("controller", index, numControllers());
  return controllers_[static_cast<std::size_t>(index)];
}

std::shared_ptr<Controller> Component::getController(const std::string& name) const {
  for (auto& c : controllers_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

void Component::addController(const std::shared_ptr<Controller>& controller) {
  if (isDisposed() || !controller) return;
  controller->owner_ = this;
  controllers_.push_back(controller);
}

std::shared_ptr<Transition> Component::getTransitionAt(int index) const {
  if (index < 0 || index >= numTransitions()) detail::throwIndexError("transition", index, numTransitions());
  return transitions_[static_cast<std::size_t>(index)];
}

std::shared_ptr<Transition> Component::getTransition(const std::string& name) const {
  for (auto& t : transitions_) {
    if (t->name() == name) return t;
  }
  return nullptr;
}

void Component::addTransition(const std::shared_ptr<Transition>& transition) {
  if (isDisposed() || !transition) return;
  // A weak reference, unlike a controller's raw owner_, so the destructor need not clear it. It
  // stays empty if no shared_ptr owns the component yet.
  transition->owner_ = weak_from_this();
  transitions_.push_back(transition);
}

void Component::applyController(Controller& controller, bool tween) {
  // Walks a copy, because applying a gear sets properties and the code that reacts may add or
  // remove children.
  for (auto& child : std::vector(children_)) {
    if (!child->extras_) continue;
    for (auto& gear : child->extras_->gears) {
      // A gear whose controller is gone locks to null and matches nothing.
      if (gear.controller.lock().get() == &controller) detail::applyGear(*child, gear, tween);
    }
  }
}

void Component::onSizeChanged(float dw, float dh) {
  for (auto& child : std::vector(children_)) {
    if (!child->extras_) continue;
    for (const auto& r : std::vector(child->extras_->relations)) {
      // Relations to other targets are skipped, as only this component's size has changed.
      if (r.kind == RelationTarget::Parent) child->applyRelationDelta(r.kind, r.types, 0, 0, dw, dh);
    }
  }
  onChildrenChanged();
}

void Component::onDispose() {
  for (auto& t : transitions_) t->stop(false);
  // The list is moved out first, so a child's dispose finds the component already empty and cannot
  // alter the list being walked.
  auto children = std::move(children_);
  children_.clear();
  forgetDisplayOrder();
  for (auto& child : children) {
    child->parent_ = nullptr;
    child->dispose();
  }
  for (auto& c : controllers_) {
    c->listeners_.clear();
    c->owner_ = nullptr;
  }
}

void Component::ShowUI() {
  if (isDisposed()) return;
  Root& root = Root::instance();
  setHomeRoot(true);
  setSize(root.width(), root.height(), true);
  // setSize fits the component to the Root now; the relation makes it follow later size changes.
  addRelation(std::static_pointer_cast<Object>(root.shared_from_this()), RelationType::Size);
  root.addChild(shared_from_this());
}

void Component::HideUI() { setVisible(false); }

void Component::RemoveUI() {
  // Leaving the parent may release the last shared pointer, so this one keeps the component alive
  // until dispose has finished. lock() gives null instead of throwing when no shared_ptr owns it.
  auto keep = weak_from_this().lock();
  removeFromParent();
  dispose();
}

}  // namespace ui
