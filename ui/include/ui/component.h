// ui::Component: a container of children, page selectors and transitions,
// plus the screen operations every game screen uses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/object.h"

namespace ui {

class Controller;
class Transition;

class Component : public Object {
 public:
  Component() : Object(DrawKind::Component) {}
  ~Component() override;
  std::string kindName() const override { return "Component"; }

  // ---- children, in index order (the package's order, then added ones)
  int numChildren() const { return static_cast<int>(children_.size()); }
  // Throws IndexError for a bad index.
  std::shared_ptr<Object> getChildAt(int index) const;
  // The first child named `name`, or null.
  std::shared_ptr<Object> getChild(const std::string& name) const;
  int getChildIndex(const Object& child) const;  // -1 when not a child
  const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
  // Bottom to top: by sorting order, equal orders in child order. The list
  // holds until the children or their sorting orders change.
  const std::vector<std::shared_ptr<Object>>& displayOrder() const;
  // On top; takes the child from its former parent (a child of this one moves to the top).
  void addChild(const std::shared_ptr<Object>& child);
  // 0 <= index <= numChildren(), else IndexError.
  void addChildAt(const std::shared_ptr<Object>& child, int index);
  // Takes the child off without disposing it; nothing when it is not a child.
  void removeChild(const Object& child);
  std::shared_ptr<Object> removeChildAt(int index);
  void removeChildren();

  // ---- page selectors and transitions (owned by the component)
  int numControllers() const { return static_cast<int>(controllers_.size()); }
  std::shared_ptr<Controller> getControllerAt(int index) const;  // IndexError
  std::shared_ptr<Controller> getController(const std::string& name) const;  // or null
  void addController(const std::shared_ptr<Controller>& controller);
  int numTransitions() const { return static_cast<int>(transitions_.size()); }
  std::shared_ptr<Transition> getTransitionAt(int index) const;  // IndexError
  std::shared_ptr<Transition> getTransition(const std::string& name) const;  // or null
  void addTransition(const std::shared_ptr<Transition>& transition);

  // Whether empty areas of the component catch touches.
  bool opaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }
  // Whether children outside the component's box are cut (and not hit).
  bool clipsChildren() const { return clips_; }
  void setClipsChildren(bool clips) { clips_ = clips; }

  // ---- screen operations
  // Home = root, root's size (pivot ignored), size relation to the root, topmost child of the root.
  void ShowUI();
  // Invisible; stays where it is.
  void HideUI();
  // Off its parent, then disposed.
  void RemoveUI();

 protected:
  explicit Component(NotCounted token) : Object(token, DrawKind::Component) {}
  void onDispose() override;
  void onSizeChanged(float dw, float dh) override;
  // The click of a touch bubbled from `child` into this component.
  virtual void handleChildClick(Object& /*child*/, EventContext& /*context*/) {}
  // Called after the children changed (added, removed, resized).
  virtual void onChildrenChanged() {}

 private:
  friend class Object;
  friend class Controller;
  friend class detail::Input;
  friend struct detail::Builder;
  void applyController(Controller& controller, bool tween);
  void insertChild(const std::shared_ptr<Object>& child, int index);
  void forgetDisplayOrder();

  std::vector<std::shared_ptr<Object>> children_;
  // The children by sorting order when that differs from the child order.
  mutable std::vector<std::shared_ptr<Object>> sortedChildren_;
  mutable bool displayOrderKnown_ = false;
  mutable bool childOrderIsDisplayOrder_ = true;
  std::vector<std::shared_ptr<Controller>> controllers_;
  std::vector<std::shared_ptr<Transition>> transitions_;
  bool opaque_ = false;
  bool clips_ = false;
};

}  // namespace ui
