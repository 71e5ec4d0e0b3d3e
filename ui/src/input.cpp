/*
 * Turns touches and wheel steps into events on the objects under them. down, move and end hit-test
 * the Root's tree and send touch events along the chain of containers recorded when the touch
 * began. A long enough move can start a drag, whose object then follows its touch, and a release
 * ends the drags before it considers a click. Listeners may change touches and drags in mid-event,
 * so the code works on copies or finds the touch again by id. Touches and drags hold their objects
 * weakly.
 */
#include "input.h"

#include <algorithm>
#include <cmath>

#include "ui/component.h"
#include "ui/group.h"
#include "ui/loader.h"
#include "ui/root.h"

namespace ui::detail {

namespace {

// Returns the frontmost, deepest object at the point, or null. The point is converted to each
// object's own coordinates on the way down, so nested transforms are respected.
std::shared_ptr<Object> hitObject(const std::shared_ptr<Object>& o, Point inContainer) {
  if (o->isDisposed() || !o->isShown() || !o->touchable() || dynamic_cast<Group*>(o.get())) return nullptr;
  const Point local = o->parentToLocal(inContainer);
  // Right and bottom edges are excluded: a width of 100 takes x from 0 up to but not including
  // 100, so neighbours share no edge.
  const bool inside = local.x >= 0 && local.y >= 0 && local.x < o->width() && local.y < o->height();
  if (auto* component = dynamic_cast<Component*>(o.get())) {
    // Children may stick out of a component that does not clip, so they are tested even when the
    // point lies outside it.
    if (!component->clipsChildren() || inside) {
      const auto order = component->displayOrder();
      // Runs backwards, because the last child in display order lies on top.
      for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (auto hit = hitObject(*it, local)) return hit;
      }
    }
    // A component that is not opaque lets the touch through to whatever lies behind it.
    return component->opaque() && inside ? o : nullptr;
  }
  if (auto* loader = dynamic_cast<Loader*>(o.get()); loader && loader->content()) {
    if (auto hit = hitObject(loader->content(), local)) return hit;
  }
  return inside ? o : nullptr;
}

}  // namespace

// Never destroyed, like the ticker: the root's children may outlive static destruction.
Input& Input::instance() {
  static Input* input = new Input;
  return *input;
}

void Input::reset() {
  touches_.clear();
  drags_.clear();
  multiTouch = true;
  focus.reset();
  target.reset();
  lastPosition = {};
}

std::shared_ptr<Object> Input::hitTest(Point rootPosition) const {
  const auto order = Root::instance().displayOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (auto hit = hitObject(*it, rootPosition)) return hit;
  }
  return nullptr;
}

Input::Touch* Input::find(int id) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
  return it == touches_.end() ? nullptr : &*it;
}

Point Input::positionOf(int id) const {
  for (const auto& t : touches_) {
    if (t.id == id) return t.position;
  }
  // An unknown or finished touch gets the last position seen from any input.
  return lastPosition;
}

bool Input::isDown(int id) const {
  // A negative id asks whether any touch is down.
  if (id < 0) return !touches_.empty();
  return std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
}

Input::Chain Input::chainOf(const std::shared_ptr<Object>& hit) const {
  Chain chain;
  Root& root = Root::instance();
  for (Object* o = hit.get(); o; o = o->container()) {
    // The Root is left out of the loop and appended once below, so the chain ends with it even
    // when nothing was hit.
    if (o == &root) break;
    chain.push_back(o->weak_from_this());
  }
  chain.push_back(root.weak_from_this());
  return chain;
}

EventContext Input::contextFor(const char* type, int id, Point position) const {
  EventContext context;
  context.type = type;
  context.touchId = id;
  context.inputPosition = position;
  return context;
}

void Input::bubble(const Chain& chain, EventContext& context, void (Object::*hook)(EventContext&)) {
  if (!chain.empty()) context.initiator = chain.front().lock();
  for (const auto& weak : chain) {
    auto o = weak.lock();
    // An object that has gone or been disposed is skipped, and the event still reaches those
    // further out.
    if (!o || o->isDisposed()) continue;
    // The object's own handler runs before its listeners.
    if (hook) (o.get()->*hook)(context);
    o->dispatchEvent(context);
    if (context.isPropagationStopped()) break;
  }
}

void Input::updateHover(Touch& touch, const Chain& chain) {
  auto contains = [](const Chain& c, const std::shared_ptr<Object>& o) {
    return std::any_of(c.begin(), c.end(), [&o](const std::weak_ptr<Object>& w) { return w.lock() == o; });
  };
  // Roll-outs go from the innermost object outwards and the roll-overs below from the outermost
  // inwards. Objects in both chains hear nothing: moving from icon, button, root to label, button,
  // root rolls out of the icon and over the label.
  for (const auto& weak : touch.hover) {
    auto o = weak.lock();
    if (!o || contains(chain, o)) continue;
    auto context = contextFor(events::kRollOut, touch.id, touch.position);
    o->handleRollOut(context);
    o->dispatchEvent(context);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto o = it->lock();
    if (!o || contains(touch.hover, o)) continue;
    auto context = contextFor(events::kRollOver, touch.id, touch.position);
    o->handleRollOver(context);
    o->dispatchEvent(context);
  }
  touch.hover = chain;
}

void Input::down(int id, Point position) {
  if (find(id)) return;
  if (!multiTouch && !touches_.empty()) return;
  lastPosition = position;
  auto hit = hitTest(position);
  target = hit;
  Touch touch;
  touch.id = id;
  touch.position = touch.downPosition = position;
  touch.downTarget = hit;
  touch.beginChain = chainOf(hit);
  // The draggable object nearest to the hit wins, so a draggable icon goes before its draggable
  // window. The Root is never a candidate.
  for (const auto& weak : touch.beginChain) {
    auto o = weak.lock();
    if (o && o.get() != &Root::instance() && o->draggable()) {
      touch.dragCandidate = o;
      break;
    }
  }
  touches_.push_back(touch);
  // A drag started without a touch is taken over by the next one to go down.
  for (auto& d : drags_) {
    if (d.touchId == -1) d.touchId = id;
  }
  // touches_ holds a copy of the local `touch`, so the hover chain has to be stored through find.
  updateHover(*find(id), touch.beginChain);
  auto context = contextFor(events::kTouchBegin, id, position);
  bubble(touch.beginChain, context, &Object::handleTouchBegin);
}

void Input::move(int id, Point position) {
  Touch* touch = find(id);
  if (!touch) return;
  touch->position = position;
  lastPosition = position;
  auto hit = hitTest(position);
  target = hit;
  updateHover(*touch, chainOf(hit));
  // The event goes to the objects pressed at the start, not to those now under the touch. It is a
  // copy because listeners may alter touches_, which is also why the touch is looked up again
  // below.
  const Chain chain = touch->beginChain;
  auto context = contextFor(events::kTouchMove, id, position);
  bubble(chain, context, &Object::handleTouchMove);
  if ((touch = find(id))) tryDragStart(*touch);
  moveDrags(id, position);
}

void Input::tryDragStart(Touch& touch) {
  if (touch.dragTried) return;
  auto candidate = touch.dragCandidate.lock();
  if (!candidate || candidate->isDisposed()) return;
  const float dx = touch.position.x - touch.downPosition.x, dy = touch.position.y - touch.downPosition.y;
  if (std::hypot(dx, dy) <= Root::kDragThreshold || isDragging(*candidate)) return;
  // Set before asking the listeners, so a touch tries once even if they refuse, and its release no
  // longer counts as a click.
  touch.dragTried = true;
  const int id = touch.id;
  const Point downAt = touch.downPosition;
  auto context = contextFor(events::kDragStart, id, touch.position);
  const bool prevented = candidate->dispatchEvent(context);
  if (prevented || candidate->isDisposed() || !candidate->draggable()) return;
  startDrag(*candidate, id);
  for (auto& d : drags_) {
    if (d.object.lock() == candidate) {
      // startDrag took the current touch position as reference. Going back to the press point
      // makes the object catch up with the threshold distance: pressed at x 10 and started at 25,
      // it moves by 15 in the same step.
      d.hasReference = true;
      d.reference = downAt;
    }
  }
}

void Input::moveDrags(int id, Point position) {
  for (auto& d : drags_) {
    if (d.touchId == -1) d.touchId = id;
  }
  // Listeners may start or stop drags, so the loop walks a copy, and a new reference has to be
  // written to the live entry as well.
  auto drags = drags_;
  for (auto& d : drags) {
    auto o = d.object.lock();
    if (!o || o->isDisposed() || d.touchId != id) continue;
    // A drag without a starting point takes this position as its reference, so its first step
    // moves it by nothing.
    if (!d.hasReference) {
      for (auto& live : drags_) {
        if (live.object.lock() == o) {
          live.hasReference = true;
          live.reference = position;
        }
      }
      d.reference = position;
    }
    Point delta{position.x - d.reference.x, position.y - d.reference.y};
    if (Object* c = o->container()) {
      // Both points are converted, which takes out the container's scale and rotation: in a
      // container scaled by 2, 40 units on the Root move the object by 20.
      const Point a = c->rootToLocal(d.reference), b = c->rootToLocal(position);
      delta = {b.x - a.x, b.y - a.y};
    }
    // Counted from the start position and not from the last step, so rounding errors do not add
    // up.
    o->setPosition(d.startPosition.x + delta.x, d.startPosition.y + delta.y);
    auto context = contextFor(events::kDragMove, id, position);
    o->dispatchEvent(context);
  }
}

void Input::up(int id, Point position) { end(id, position, true); }

void Input::cancel(int id) {
  if (const Touch* touch = find(id)) end(id, touch->position, false);
}

// Finishes a touch in a fixed order: touch end, drag end, click, roll-out, and last the removal of
// the touch. A cancelled touch goes the same way but hits nothing and never clicks.
void Input::end(int id, Point position, bool overWhatIsThere) {
  Touch* found = find(id);
  if (!found) return;
  found->position = position;
  lastPosition = position;
  auto hit = overWhatIsThere ? hitTest(position) : nullptr;
  target = hit;
  const Touch touch = *found;
  auto context = contextFor(events::kTouchEnd, id, position);
  bubble(touch.beginChain, context, &Object::handleTouchEnd);
  std::vector<std::shared_ptr<Object>> ended;
  // The drags leave the list before kDragEnd is sent, so isDragging is already false in the
  // listeners, which may start a new drag.
  std::erase_if(drags_, [&](const Drag& d) {
    if (d.touchId != id) return false;
    if (auto o = d.object.lock()) ended.push_back(o);
    return true;
  });
  for (auto& o : ended) {
    auto end = contextFor(events::kDragEnd, id, position);
    o->dispatchEvent(end);
  }
  if (overWhatIsThere && !touch.dragTried && !touch.clickCancelled) click(touch, hit);
  // An empty chain rolls the touch out of everything it was over.
  if (Touch* t = find(id)) updateHover(*t, {});
  std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
}

void Input::wheel(Point position, Point steps) {
  lastPosition = position;
  auto context = contextFor(events::kMouseWheel, -1, position);
  context.wheelDelta = steps;
  bubble(chainOf(hitTest(position)), context, &Object::handleMouseWheel);
}

void Input::cancelClick(int id) {
  if (Touch* touch = find(id)) touch->clickCancelled = true;
}

// Sends the click to the objects that were under both press and release, starting with the
// innermost. Pressed on icon, button, root and released on label, button, root, the click begins
// at the button. The Root ends both chains, so there is a common part even for distant points.
void Input::click(const Touch& touch, const std::shared_ptr<Object>& released) {
  auto pressed = touch.downTarget.lock();
  if (pressed && pressed->isDisposed()) return;
  const Chain upChain = chainOf(released);
  Chain chain;
  bool common = false;
  for (const auto& weak : chainOf(pressed)) {
    auto o = weak.lock();
    if (!o) return;
    if (!common) {
      common = std::any_of(upChain.begin(), upChain.end(),
                           [&o](const std::weak_ptr<Object>& w) { return w.lock() == o; });
    }
    if (common) chain.push_back(weak);
  }
  auto context = contextFor(events::kClick, touch.id, touch.position);
  // The initiator stays the object pressed, even when the click begins further out.
  context.initiator = pressed;
  for (const auto& weak : chain) {
    auto o = weak.lock();
    if (!o || o->isDisposed()) continue;
    o->handleClick(context);
    o->dispatchEvent(context);
    if (context.isPropagationStopped()) break;
    // The parent hears of the click after the child's own listeners, unless one of them stopped
    // it.
    if (Component* parent = o->parent(); parent && !parent->isDisposed()) parent->handleChildClick(*o, context);
  }
}

void Input::startDrag(Object& object, int touchId) {
  stopDrag(object);
  Drag drag;
  drag.object = object.weak_from_this();
  // A negative id takes the first touch that is down. With none, an id of -1 stays open until down
  // or moveDrags fills it in.
  drag.touchId = touchId < 0 && !touches_.empty() ? touches_.front().id : touchId;
  drag.startPosition = {object.x(), object.y()};
  if (const Touch* t = find(drag.touchId)) {
    drag.hasReference = true;
    drag.reference = t->position;
  }
  drags_.push_back(drag);
}

void Input::stopDrag(const Object& object) {
  std::erase_if(drags_, [&object](const Drag& d) {
    auto o = d.object.lock();
    // Entries whose object no longer exists are swept out too.
    return !o || o.get() == &object;
  });
}

bool Input::isDragging(const Object& object) const {
  return std::any_of(drags_.begin(), drags_.end(),
                     [&object](const Drag& d) { return d.object.lock().get() == &object; });
}

}  // namespace ui::detail
