// ui::Root: the one root of the UI tree (outlives scenes) and the entry of
// touch input from the host.
//
// Input rules:
// - Hit test topmost first (sorting order, then child order) over shown,
//   touchable objects; a non-touchable container hides its whole subtree; a
//   component's empty area is hit only when it is opaque; groups are never hit.
// - "onTouchBegin", "onTouchMove", "onTouchEnd" and "onClick" bubble from the
//   hit object to its ancestors (the root last) until stopPropagation().
//   Moves and the end go to the objects the touch began on.
// - Click: press and release within the same object: the click goes to the
//   nearest object holding both the pressed and the released object, and
//   bubbles up from there. A touch that started a drag makes no click.
// - A draggable object (or draggable ancestor) under the press gets
//   "onDragStart" once the touch moved more than kDragThreshold; unless a
//   listener prevents the default it then follows the finger.
// - With multi-touch off only one touch is followed at a time.
#pragma once

#include <memory>
#include <string>

#include "ui/component.h"

namespace ui {

// The design resolution: a landscape phone screen, the root's size unless a host sets another.
inline constexpr int kDesignWidth = 1136;
inline constexpr int kDesignHeight = 640;

class Root : public Component {
 public:
  static constexpr float kDragThreshold = 5;  // root pixels

  // Created on first use; lives for the whole run.
  static Root& instance();
  // For tests: disposes every child of the root and clears input, timers,
  // screen scale, multi-touch (back on) and the default size; the toolkit's
  // frame clock runs on the current engine from then on.
  static void reset();

  std::string kindName() const override { return "Root"; }
  // Direct child by name, or null.
  std::shared_ptr<Object> findChild(const std::string& name) const { return getChild(name); }

  // Host window pixels = root coordinates * scale + offset.
  void setScreenScale(float scaleX, float scaleY, float offsetX = 0, float offsetY = 0);
  Point screenToRoot(Point screen) const;
  Point rootToScreen(Point root) const;

  // ---- input from the host, in window pixels
  void touchDown(int touchId, float x, float y);
  void touchMove(int touchId, float x, float y);
  void touchUp(int touchId, float x, float y);
  // Ends a touch that the host lost (its window lost the focus or the mouse)
  // where it last was, as lifted over nothing: the touch target is null, a
  // drag ends with no object under it, and no click is made.
  void touchCancel(int touchId);
  // Mouse wheel at window pixel (x, y): "onMouseWheel" bubbles from the object
  // there; steps are positive towards the right and down.
  void mouseWheel(float x, float y, float stepsX, float stepsY);
  void setMultiTouch(bool enabled);
  bool multiTouch() const;
  // The shown, touchable object at a root position, or null.
  std::shared_ptr<Object> hitTest(Point rootPosition) const;
  // The object under the finger at the last touch event (null when none).
  std::shared_ptr<Object> touchTarget() const;
  // Root position of the last touch event; of `touchId` while it is down.
  Point touchPosition(int touchId = -1) const;
  bool isTouchDown(int touchId = -1) const;
  std::shared_ptr<Object> focus() const;

 private:
  friend class Object;
  struct Token {};

 public:
  explicit Root(Token);
  ~Root() override;
};

}  // namespace ui
