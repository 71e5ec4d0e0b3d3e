/*
 * Gives UI objects their geometry, transforms, events, relations, move tween and disposal.
 * setPosition and setSize pass their deltas to notifyGeometry, which applies them to dependents
 * through further setPosition and setSize calls, so one change can travel along a chain of
 * relations. Transforms and onRoot climb through container(), which is the parent or else the
 * holder. Once disposed, an object ignores its setters and dispatches nothing. extras_ is created
 * on first need, so code that only reads it has to allow for null.
 */
#include "ui/object.h"

#include <algorithm>
#include <cmath>

#include "object_extras.h"
#include "ticker.h"
#include "ui/component.h"
#include "ui/group.h"
#include "ui/root.h"

namespace ui {

namespace {
// gLive falls at dispose() and gAllocated at destruction, so a counted object that is disposed but
// still referenced shows in the second alone. Neither is synchronised between threads.
std::size_t gLive = 0;
std::size_t gAllocated = 0;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}  // namespace

std::size_t Object::liveCount() { return gLive; }
std::size_t Object::allocatedCount() { return gAllocated; }

Object::Object() : Object(DrawKind::Plain) {}

Object::Object(DrawKind kind) : drawKind_(kind) {
  ++gLive;
  ++gAllocated;
}

Object::Object(NotCounted, DrawKind kind) : counted_(false), drawKind_(kind) { ++gAllocated; }

Object::~Object() {
  // dispose() has already lowered the count for a disposed object.
  if (counted_ && !disposed_) --gLive;
  --gAllocated;
}

detail::ObjectExtras& Object::extras() {
  if (!extras_) extras_ = std::make_unique<detail::ObjectExtras>();
  return *extras_;
}

void Object::setName(std::string name) {
  if (!disposed_) name_ = std::move(name);
}

void Object::setPosition(float x, float y) {
  if (disposed_ || (x == x_ && y == y_)) return;
  const float dx = x - x_, dy = y - y_;
  x_ = x;
  y_ = y;
  notifyGeometry(dx, dy, 0, 0);
}

void Object::setSize(float width, float height, bool ignorePivot) {
  if (disposed_ || (width == width_ && height == height_)) return;
  const float dw = width - width_, dh = height - height_;
  // Keeps the pivot point still: with pivotX_ 0.5, growing from 100 to 140 moves x_ left by 20.
  // When the pivot is the anchor, x_ already is that point and stays.
  if (!ignorePivot && !pivotAsAnchor_ && (pivotX_ != 0 || pivotY_ != 0)) {
    x_ -= pivotX_ * dw;
    y_ -= pivotY_ * dh;
  }
  width_ = width;
  height_ = height;
  // Runs with the new size stored and before dependents hear of it, so the object has adjusted
  // itself first.
  onSizeChanged(dw, dh);
  notifyGeometry(0, 0, dw, dh);
}

void Object::setPivot(float px, float py, bool asAnchor) {
  if (disposed_) return;
  pivotX_ = px;
  pivotY_ = py;
  pivotAsAnchor_ = asAnchor;
}

void Object::setScale(float sx, float sy) {
  if (disposed_) return;
  scaleX_ = sx;
  scaleY_ = sy;
}

void Object::setRotation(float degrees) {
  if (!disposed_) rotation_ = degrees;
}

Point Object::topLeft() const {
  if (!pivotAsAnchor_) return {x_, y_};
  // An anchor at x 100 with pivotX_ 0.5 and width 40 has its left edge at 80.
  return {x_ - pivotX_ * width_, y_ - pivotY_ * height_};
}

void Object::setAlpha(float alpha) {
  if (!disposed_) alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void Object::setVisible(bool visible) {
  if (!disposed_) visible_ = visible;
}

bool Object::isShown() const {
  if (!visible_ || !gearVisible_) return false;
  Group* g = group();
  // Follows groups, not parents: true does not mean that the containers are visible. The test
  // against this stops endless recursion.
  return !g || g == this || g->isShown();
}

void Object::setTouchable(bool touchable) {
  if (!disposed_) touchable_ = touchable;
}

void Object::setGrayed(bool grayed) {
  if (!disposed_) grayed_ = grayed;
}

void Object::setEnabled(bool enabled) {
  if (disposed_) return;
  // Overwrites whatever setGrayed and setTouchable had set separately.
  setGrayed(!enabled);
  setTouchable(enabled);
}

void Object::setDraggable(bool draggable) {
  if (disposed_) return;
  draggable_ = draggable;
  if (!draggable) stopDrag();
}

void Object::setSortingOrder(int order) {
  if (disposed_ || order == sortingOrder_) return;
  sortingOrder_ = order;
  // The order among siblings depends on this value, so the parent has to work it out again.
  if (parent_) parent_->forgetDisplayOrder();
}

Object* Object::container() const {
  if (parent_) return parent_;
  return holder_;
}

void Object::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

bool Object::onRoot() const {
  const Object* o = this;
  while (o) {
    if (dynamic_cast<const Root*>(o)) return true;
    o = o->container();
  }
  return false;
}

void Object::setHomeRoot(bool home) {
  if (!disposed_) homeRoot_ = home;
}

Group* Object::group() const {
  // Most objects belong to no group: no reference counting for them.
  if (!extras_ || extras_->group.expired()) return nullptr;
  // The temporary shared pointer ends here, so the result is valid only while something else owns
  // the group.
  return extras_->group.lock().get();
}

void Object::setGroup(const std::shared_ptr<Group>& group) {
  if (!disposed_) extras().group = group;
}

Affine Object::localTransform() const {
  const Point origin = topLeft();
  // Shortcut for the common case: without rotation or scale the pivot cancels out.
  if (rotation_ == 0 && scaleX_ == 1 && scaleY_ == 1) return {1, 0, 0, 1, origin.x, origin.y};
  const float px = pivotX_ * width_, py = pivotY_ * height_;
  const float radians = rotation_ * kDegreesToRadians;
  const float cs = std::cos(radians), sn = std::sin(radians);
  // translate(origin + pivot) * rotate * scale * translate(-pivot)
  Affine m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0, 0};
  // Solved so that the pivot maps to origin plus pivot. At origin 0, width 100, pivotX_ 0.5 and
  // scale 2, tx is 50 - 100 = -50, and the box spans -50 to 150 around the same centre.
  m.tx = origin.x + px - (m.a * px + m.c * py);
  m.ty = origin.y + py - (m.b * px + m.d * py);
  return m;
}

Affine Object::rootTransform() const {
  Affine m = localTransform();
  // Each container's transform goes on the left, so a point passes through the innermost one
  // first.
  for (const Object* o = container(); o; o = o->container()) m = o->localTransform() * m;
  return m;
}

Point Object::localToRoot(Point local) const { return rootTransform().apply(local); }
Point Object::rootToLocal(Point root) const { return rootTransform().inverse().apply(root); }

void Object::setLook(LookData look) {
  if (!disposed_) look_ = std::move(look);
}

// ---- events

int Object::addEventListener(const std::string& event, Listener listener) {
  return disposed_ ? 0 : listeners_.add(event, std::move(listener));
}

int Object::addEventListener(const std::string& event, const std::string& key, Listener listener) {
  return disposed_ ? 0 : listeners_.add(event, key, std::move(listener));
}

void Object::removeEventListener(const std::string& event, int id) { listeners_.remove(event, id); }
void Object::removeEventListener(const std::string& event, const std::string& key) {
  listeners_.remove(event, key);
}
void Object::removeEventListeners(const std::string& event) { listeners_.clear(event); }
void Object::removeAllEventListeners() { listeners_.clear(); }

int Object::setEventListener(const std::string& event, Listener listener) {
  if (disposed_) return 0;
  listeners_.clear(event);
  return listeners_.add(event, std::move(listener));
}

bool Object::hasListeners(const std::string& event) const { return listeners_.has(event); }

bool Object::dispatchEvent(const std::string& event, std::any data) {
  EventContext context;
  context.type = event;
  context.data = std::move(data);
  return dispatchEvent(context);
}

bool Object::dispatchEvent(EventContext& context) {
  if (disposed_) return false;
  // Holds the object while listeners run, since one of them may drop the last other reference.
  auto self = weak_from_this().lock();
  context.sender = self;
  // Filled only when empty, so a context passed on through several objects keeps its first
  // initiator, while sender changes each time.
  if (!context.initiator) context.initiator = self;
  listeners_.dispatch(context.type, context);
  return context.isDefaultPrevented();
}

// ---- relations

void Object::addRelation(const std::shared_ptr<Object>& target, RelationType type) {
  if (disposed_ || !target || target.get() == this) return;
  auto& own = extras();
  // Fixed when the relation is added; a later change of parent does not alter it.
  const RelationTarget kind = target.get() == parent_ ? RelationTarget::Parent
                              : dynamic_cast<Root*>(target.get()) ? RelationTarget::Root
                                                                  : RelationTarget::Sibling;
  for (auto& r : own.relations) {
    if (r.target.lock() == target) {
      // One record per target, each type once: a repeated type would apply the same delta twice.
      if (std::find(r.types.begin(), r.types.end(), type) == r.types.end()) r.types.push_back(type);
      return;
    }
  }
  own.relations.push_back({kind, target, {type}});
  // The parent is not given this object as a dependent here, unlike a sibling or the root.
  if (kind == RelationTarget::Parent) return;
  // Objects gone since keep no place here (the root outlives every view related to it).
  auto& dependents = target->extras().dependents;
  std::erase_if(dependents, [](const std::weak_ptr<Object>& w) { return w.expired(); });
  dependents.push_back(weak_from_this());
}

void Object::removeRelations(const Object& target) {
  if (!extras_) return;
  std::erase_if(extras_->relations, [&target](const detail::Relation& r) {
    return r.target.lock().get() == &target;
  });
}

void Object::notifyGeometry(float dx, float dy, float dw, float dh) {
  if (!extras_ || extras_->dependents.empty()) return;
  // Iterates over a copy, because dependents react with calls that may change the list.
  auto dependents = extras_->dependents;
  std::erase_if(extras_->dependents, [](const std::weak_ptr<Object>& w) { return w.expired(); });
  for (auto& weak : dependents) {
    auto dependent = weak.lock();
    if (!dependent || dependent->disposed_ || !dependent->extras_) continue;
    for (const auto& r : dependent->extras_->relations) {
      if (r.target.lock().get() == this) dependent->applyRelationDelta(r.kind, r.types, dx, dy, dw, dh);
    }
  }
}

void Object::applyRelationDelta(RelationTarget target, const std::vector<RelationType>& types, float dx,
                                float dy, float dw, float dh) {
  // A sibling moves in our space; a parent's or the root's origin does not.
  const bool sibling = target == RelationTarget::Sibling;
  float mx = 0, my = 0, gw = 0, gh = 0;
  // Adds up all types first, so the object is resized and moved at most once. For a sibling that
  // moves by 10 and widens by 40, Right gives 50, Center 30 and Width 40; for a parent that widens
  // by 40, Right gives 40 and Center 20.
  for (RelationType type : types) {
    switch (type) {
      case RelationType::Width: gw += dw; break;
      case RelationType::Height: gh += dh; break;
      case RelationType::Size: gw += dw; gh += dh; break;
      case RelationType::Left: mx += sibling ? dx : 0; break;
      case RelationType::Right: mx += (sibling ? dx : 0) + dw; break;
      case RelationType::Center: mx += (sibling ? dx : 0) + dw / 2; break;
      case RelationType::Top: my += sibling ? dy : 0; break;
      case RelationType::Bottom: my += (sibling ? dy : 0) + dh; break;
      case RelationType::Middle: my += (sibling ? dy : 0) + dh / 2; break;
    }
  }
  // Ignores the pivot, so resizing does not shift the position that the next line adjusts.
  if (gw != 0 || gh != 0) setSize(width_ + gw, height_ + gh, true);
  if (mx != 0 || my != 0) setPosition(x_ + mx, y_ + my);
}

// ---- tweens

void Object::tweenMove(float x, float y, float duration, std::function<void()> onComplete, Ease easing) {
  if (disposed_) return;
  auto& own = extras();
  // Ends an earlier move, so that two tweens never pull at the position together; the new one
  // starts from wherever the object is now.
  detail::Ticker::instance().remove(own.moveTween);
  const float fromX = x_, fromY = y_;
  std::weak_ptr<Object> weak = weak_from_this();
  own.moveTween = detail::startTween(
      shared_from_this(), 0, duration, easing,
      [weak, fromX, fromY, x, y](float t) {
        // From 10 to 30, t 0.25 gives 15. The weak pointer makes this a no-op once the object is
        // gone.
        if (auto self = weak.lock()) self->setPosition(fromX + (x - fromX) * t, fromY + (y - fromY) * t);
      },
      [weak, onComplete = std::move(onComplete)] {
        // Cleared before onComplete, which may start another move whose id must not be wiped.
        if (auto self = weak.lock()) self->extras().moveTween = 0;
        if (onComplete) onComplete();
      });
}

bool Object::isMoving() const {
  return extras_ && extras_->moveTween && detail::Ticker::instance().has(extras_->moveTween);
}

// ---- dispose

void Object::dispose() {
  if (disposed_) return;
  // Leaving the parent may drop the last reference; this one keeps the object valid to the end of
  // the function.
  auto keepAlive = weak_from_this().lock();
  // Comes before the flag, because dispatchEvent sends nothing once it is set.
  stopDrag();
  // Set before any outside code runs, so a nested dispose() returns at once and the live count
  // falls only once.
  disposed_ = true;
  if (counted_) --gLive;
  if (parent_) parent_->removeChild(*this);
  onDispose();
  listeners_.clear();
  if (extras_) {
    auto& ticker = detail::Ticker::instance();
    ticker.remove(extras_->moveTween);
    // The gears hold the ids of their tweens, so these are removed before the gears are cleared.
    for (auto& gear : extras_->gears) ticker.remove(gear.tween);
    extras_->gears.clear();
    extras_->relations.clear();
    extras_->dependents.clear();
  }
}

}  // namespace ui
