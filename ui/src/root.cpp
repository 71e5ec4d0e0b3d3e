/*
 * Holds the single root component and stands between the engine's input and the UI. Touch and
 * wheel positions arrive in screen units, are converted to root units by one shared scale and
 * offset, and go on to detail::Input, which holds the touch, drag and focus state. The Object
 * methods at the end work on that same state.
 */
#include "ui/root.h"

#include "input.h"
#include "ticker.h"
#include "ui/controller.h"
#include "ui/timers.h"

namespace ui {

namespace {
struct ScreenScale {
  float sx = 1, sy = 1, ox = 0, oy = 0;
};
ScreenScale gScreen;
}  // namespace

Root::Root(Token) : Component(NotCounted{}) {
  setName("Root");
  setSize(kDesignWidth, kDesignHeight);
}

Root::~Root() = default;

Root& Root::instance() {
  // Owned by a shared pointer, so that weak_from_this works for the root too.
  static std::shared_ptr<Root> root = std::make_shared<Root>(Token{});
  return *root;
}

void Root::reset() {
  Root& root = instance();
  // Loops over a copy, which stays valid and keeps the children alive should dispose change the
  // list.
  for (auto& child : std::vector(root.children())) child->dispose();
  root.removeChildren();
  root.removeAllEventListeners();
  detail::Input::instance().reset();
  Timers::clear();
  detail::Ticker::instance().attach();  // steps left from before end in the current engine's frames
  Controller::setGearTweensEnabled(true);
  gScreen = {};
  root.setSize(kDesignWidth, kDesignHeight);
}

void Root::setScreenScale(float scaleX, float scaleY, float offsetX, float offsetY) {
  // Refuses scales that screenToRoot could not divide by, keeping the previous setting.
  if (scaleX <= 0 || scaleY <= 0) return;
  gScreen = {scaleX, scaleY, offsetX, offsetY};
}

Point Root::screenToRoot(Point s) const {
  // With a scale of 2 and an offset of 100, screen 300 is root 100, and rootToScreen leads back to
  // 300.
  return {(s.x - gScreen.ox) / gScreen.sx, (s.y - gScreen.oy) / gScreen.sy};
}

Point Root::rootToScreen(Point r) const { return {r.x * gScreen.sx + gScreen.ox, r.y * gScreen.sy + gScreen.oy}; }

void Root::touchDown(int id, float x, float y) { detail::Input::instance().down(id, screenToRoot({x, y})); }
void Root::touchMove(int id, float x, float y) { detail::Input::instance().move(id, screenToRoot({x, y})); }
void Root::touchUp(int id, float x, float y) { detail::Input::instance().up(id, screenToRoot({x, y})); }
void Root::touchCancel(int id) { detail::Input::instance().cancel(id); }
void Root::mouseWheel(float x, float y, float stepsX, float stepsY) {
  detail::Input::instance().wheel(screenToRoot({x, y}), {stepsX, stepsY});
}
void Root::setMultiTouch(bool enabled) { detail::Input::instance().multiTouch = enabled; }
bool Root::multiTouch() const { return detail::Input::instance().multiTouch; }

std::shared_ptr<Object> Root::hitTest(Point rootPosition) const {
  return detail::Input::instance().hitTest(rootPosition);
}

std::shared_ptr<Object> Root::touchTarget() const {
  auto target = detail::Input::instance().target.lock();
  // Others may still hold a disposed object, so a successful lock is not enough.
  return target && !target->isDisposed() ? target : nullptr;
}

Point Root::touchPosition(int touchId) const {
  auto& input = detail::Input::instance();
  // A negative id asks for the last position instead of that of a given touch.
  return touchId < 0 ? input.lastPosition : input.positionOf(touchId);
}

bool Root::isTouchDown(int touchId) const { return detail::Input::instance().isDown(touchId); }

std::shared_ptr<Object> Root::focus() const {
  auto focus = detail::Input::instance().focus.lock();
  return focus && !focus->isDisposed() ? focus : nullptr;
}

// ---- the parts of Object that live in the root's input state

void Object::startDrag(int touchId) {
  if (!disposed_) detail::Input::instance().startDrag(*this, touchId);
}

void Object::stopDrag() { detail::Input::instance().stopDrag(*this); }

bool Object::isDragging() const { return detail::Input::instance().isDragging(*this); }

void Object::requestFocus() {
  // Held weakly, so having the focus does not keep an object alive.
  if (!disposed_) detail::Input::instance().focus = weak_from_this();
}

}  // namespace ui
