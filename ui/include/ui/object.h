// ui::Object, the base of every display object: geometry, state flags, look
// data, events, dragging, relations, move tweens and dispose.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/errors.h"
#include "ui/events.h"
#include "ui/format/basic_types.h"
#include "ui/format/look.h"
#include "ui/geometry.h"

namespace ui {

class Component;
class Group;
class Root;

namespace detail {
struct ObjectExtras;
struct Builder;
class Input;
}  // namespace detail

// The class an object is drawn as, fixed at construction: renderers walking
// the tree ask this instead of casting every node.
enum class DrawKind : std::uint8_t { Plain, Image, Graph, Text, Loader, Group, Component };

// Held by std::shared_ptr; a parent holds its children, the link back is raw.
// After dispose() every setter and action does nothing and getters keep
// returning the values the object had (game code reads disposed objects).
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Objects constructed and not yet disposed (an object destroyed without
  // dispose() leaves the count too). The root is not counted.
  static std::size_t liveCount();
  // Objects constructed and not yet destroyed in memory, disposed or not.
  static std::size_t allocatedCount();

  // ---- identity
  virtual std::string kindName() const { return "Object"; }
  DrawKind drawKind() const { return drawKind_; }
  // "ui." + kind name; generated classes return "<Package>.<Class>".
  virtual std::string qualifiedClassName() const { return "ui." + kindName(); }
  const std::string& packageName() const { return packageName_; }
  const std::string& itemName() const { return itemName_; }
  const std::string& itemURL() const { return itemURL_; }
  const std::string& name() const { return name_; }
  void setName(std::string name);
  // Free text the package gives the element.
  const std::string& customData() const { return customData_; }

  // ---- geometry (in the parent's coordinates)
  float x() const { return x_; }
  float y() const { return y_; }
  void setX(float x) { setPosition(x, y_); }
  void setY(float y) { setPosition(x_, y); }
  void setPosition(float x, float y);
  float width() const { return width_; }
  float height() const { return height_; }
  void setWidth(float w) { setSize(w, height_); }
  void setHeight(float h) { setSize(width_, h); }
  // Keeps the pivot point in place unless `ignorePivot` (or the pivot is the anchor).
  void setSize(float width, float height, bool ignorePivot = false);
  float pivotX() const { return pivotX_; }
  float pivotY() const { return pivotY_; }
  bool pivotAsAnchor() const { return pivotAsAnchor_; }
  // Pivot in fractions of the size; as anchor, the position is the pivot point.
  void setPivot(float px, float py, bool asAnchor = false);
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float sx, float sy);
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  // Top-left corner of the unscaled box in the parent's coordinates.
  Point topLeft() const;

  // ---- state
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  // Visible, not hidden by a page setting, and its group (if any) shown.
  bool isShown() const;
  // A non-touchable container takes no touches anywhere in its subtree.
  bool touchable() const { return touchable_; }
  void setTouchable(bool touchable);
  bool grayed() const { return grayed_; }
  virtual void setGrayed(bool grayed);
  // Enabled = touchable and not grayed; disabling sets both.
  bool enabled() const { return touchable_ && !grayed_; }
  void setEnabled(bool enabled);
  bool draggable() const { return draggable_; }
  void setDraggable(bool draggable);
  int sortingOrder() const { return sortingOrder_; }
  // Higher is drawn and hit above; equal orders keep the child order.
  void setSortingOrder(int order);

  // ---- tree
  // Non-owning; null when not in a container (or after dispose).
  Component* parent() const { return parent_; }
  // The object holding this one for display: the parent, or the loader showing it.
  Object* container() const;
  void removeFromParent();
  // Whether the chain of containers ends at the root.
  bool onRoot() const;
  bool hasHomeRoot() const { return homeRoot_; }
  void setHomeRoot(bool home);
  Group* group() const;
  void setGroup(const std::shared_ptr<Group>& group);

  // ---- coordinates
  Affine localTransform() const;   // own coordinates -> container's
  Affine rootTransform() const;    // own coordinates -> root's (top container's parent space)
  Point localToRoot(Point local) const;
  Point rootToLocal(Point root) const;
  Point localToParent(Point local) const { return localTransform().apply(local); }
  Point parentToLocal(Point parent) const { return localTransform().inverse().apply(parent); }

  // ---- look and content for the renderer
  // The picture of the object (image, component background), or null.
  virtual const LookData* look() const { return look_ ? &*look_ : nullptr; }
  virtual void setLook(LookData look);
  // Text of a text field, title of a button; empty elsewhere.
  virtual std::string text() const { return {}; }
  virtual void setText(const std::string&) {}
  // URL of a loader, icon of a button; empty elsewhere.
  virtual std::string icon() const { return {}; }
  virtual void setIcon(const std::string&) {}
  // Fill of a graph, colour of a text, tint of an image; white elsewhere.
  virtual Color color() const { return {255, 255, 255, 255}; }
  virtual void setColor(Color) {}

  // ---- events
  int addEventListener(const std::string& event, Listener listener);
  // Returns 0 and adds nothing when the key is already listening to the event.
  int addEventListener(const std::string& event, const std::string& key, Listener listener);
  void removeEventListener(const std::string& event, int id);
  void removeEventListener(const std::string& event, const std::string& key);
  void removeEventListeners(const std::string& event);
  void removeAllEventListeners();
  // Replaces every listener of `event` by `listener`.
  int setEventListener(const std::string& event, Listener listener);
  bool hasListeners(const std::string& event) const;
  // Runs this object's listeners only (no bubbling); true when a listener
  // prevented the default. Nothing runs on a disposed object.
  bool dispatchEvent(const std::string& event, std::any data = {});
  bool dispatchEvent(EventContext& context);

  int onClick(Listener l) { return addEventListener(events::kClick, std::move(l)); }
  int onTouchBegin(Listener l) { return addEventListener(events::kTouchBegin, std::move(l)); }
  int onTouchEnd(Listener l) { return addEventListener(events::kTouchEnd, std::move(l)); }
  int onRollOver(Listener l) { return addEventListener(events::kRollOver, std::move(l)); }
  int onRollOut(Listener l) { return addEventListener(events::kRollOut, std::move(l)); }
  int onDragStart(Listener l) { return addEventListener(events::kDragStart, std::move(l)); }
  int onDragMove(Listener l) { return addEventListener(events::kDragMove, std::move(l)); }
  int onDragEnd(Listener l) { return addEventListener(events::kDragEnd, std::move(l)); }
  int onDrop(Listener l) { return addEventListener(events::kDrop, std::move(l)); }
  int onChanged(Listener l) { return addEventListener(events::kChanged, std::move(l)); }

  // ---- input
  // Follows touch `touchId` (-1: the first touch down) from now on: "onDragMove"
  // on every move, one "onDragEnd" on release.
  void startDrag(int touchId = -1);
  // Ends a drag at once, without "onDragEnd".
  void stopDrag();
  bool isDragging() const;
  void requestFocus();

  // ---- relations and tweens
  // Follows `target`'s changes as the types say (Size keeps the size difference).
  void addRelation(const std::shared_ptr<Object>& target, RelationType type);
  void removeRelations(const Object& target);
  // Moves to (x, y) over `duration` seconds; replaces a running move (its
  // completion is dropped). Disposing the object drops the tween and its
  // completion.
  void tweenMove(float x, float y, float duration, std::function<void()> onComplete = {},
                 Ease ease = Ease::QuadOut);
  bool isMoving() const;

  // ---- life
  // Called once, last, when the object is built from a package item.
  virtual void onConstruct() {}
  // Idempotent: takes the object off its parent, disposes its subtree, drops
  // listeners, drags, relations and tweens.
  virtual void dispose();
  bool isDisposed() const { return disposed_; }

 protected:
  struct NotCounted {};
  explicit Object(DrawKind kind);
  Object(NotCounted, DrawKind kind);
  // Kind-specific part of dispose(), after the object left its parent.
  virtual void onDispose() {}
  virtual void onSizeChanged(float /*dw*/, float /*dh*/) {}
  // Input hooks run by the root before the listeners of the same event.
  virtual void handleTouchBegin(EventContext&) {}
  virtual void handleTouchMove(EventContext&) {}
  virtual void handleTouchEnd(EventContext&) {}
  virtual void handleClick(EventContext&) {}
  virtual void handleRollOver(EventContext&) {}
  virtual void handleRollOut(EventContext&) {}
  virtual void handleMouseWheel(EventContext&) {}
  void notifyGeometry(float dx, float dy, float dw, float dh);

 private:
  friend class Component;
  friend class Loader;
  friend class Root;
  friend struct detail::Builder;
  friend class detail::Input;
  friend struct detail::ObjectExtras;
  detail::ObjectExtras& extras();
  void applyRelationDelta(RelationTarget target, const std::vector<RelationType>& types,
                          float dx, float dy, float dw, float dh);

  std::string name_, packageName_, itemName_, itemURL_, customData_;
  float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  float pivotX_ = 0, pivotY_ = 0;
  bool pivotAsAnchor_ = false;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true, gearVisible_ = true, touchable_ = true, grayed_ = false;
  bool draggable_ = false, homeRoot_ = false, disposed_ = false, counted_ = true;
  int sortingOrder_ = 0;
  DrawKind drawKind_ = DrawKind::Plain;
  Component* parent_ = nullptr;
  Object* holder_ = nullptr;  // the loader showing this object as its content
  std::optional<LookData> look_;
  EventListeners listeners_;
  std::unique_ptr<detail::ObjectExtras> extras_;
};

namespace detail {
[[noreturn]] void throwInvalidCast(const Object& object, const std::type_info& target);
}  // namespace detail

// `object` as T (derived classes pass); throws InvalidCastError naming both
// types otherwise. A null input gives null.
template <class T>
std::shared_ptr<T> checkedCast(const std::shared_ptr<Object>& object) {
  if (!object) return nullptr;
  if (auto cast = std::dynamic_pointer_cast<T>(object)) return cast;
  detail::throwInvalidCast(*object, typeid(T));
}

}  // namespace ui
