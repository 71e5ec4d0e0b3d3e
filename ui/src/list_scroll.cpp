// ui::List: the scroll position and the finger and wheel input that moves it.
#include <algorithm>
#include <cmath>

#include "input.h"
#include "ui/list.h"
#include "ui/root.h"

namespace ui {

bool List::scrollsX() const {
  if (settings_.overflow != Overflow::Scroll || settings_.layout == ListLayout::Column) return false;
  return settings_.scroll != ScrollDirection::Vertical;
}

bool List::scrollsY() const {
  if (settings_.overflow != Overflow::Scroll || settings_.layout == ListLayout::Row) return false;
  return settings_.scroll != ScrollDirection::Horizontal;
}

float List::maxScrollX() const { return scrollsX() ? std::max(0.0f, contentWidth_ - width()) : 0; }
float List::maxScrollY() const { return scrollsY() ? std::max(0.0f, contentHeight_ - height()) : 0; }

void List::setScrollPosition(float x, float y) {
  if (isDisposed()) return;
  x = std::clamp(x, 0.0f, maxScrollX());
  y = std::clamp(y, 0.0f, maxScrollY());
  if (x == scrollX_ && y == scrollY_) return;
  scrollX_ = x;
  scrollY_ = y;
  layout();
}

void List::handleTouchBegin(EventContext& context) {
  // Another finger that still scrolls keeps the list; a touch whose end never
  // reached it (an entry stopped the end) is forgotten.
  const bool otherFinger = touch_.active && touch_.id != context.touchId;
  if (otherFinger && detail::Input::instance().isDown(touch_.id)) return;
  touch_ = {};
  if (!scrollsX() && !scrollsY()) return;
  touch_ = {context.touchId, true, false, rootToLocal(context.inputPosition), scrollX_, scrollY_};
}

void List::handleTouchMove(EventContext& context) {
  if (!touch_.active || context.touchId != touch_.id) return;
  const Point at = rootToLocal(context.inputPosition);
  const float dx = maxScrollX() > 0 ? at.x - touch_.start.x : 0;
  const float dy = maxScrollY() > 0 ? at.y - touch_.start.y : 0;
  if (!touch_.scrolling) {
    if (std::hypot(dx, dy) <= Root::kDragThreshold) return;
    touch_.scrolling = true;
    detail::Input::instance().cancelClick(touch_.id);
  }
  setScrollPosition(touch_.startX - dx, touch_.startY - dy);
}

void List::handleTouchEnd(EventContext& context) {
  if (touch_.active && context.touchId == touch_.id) touch_ = {};
}

void List::handleMouseWheel(EventContext& context) {
  const bool onlyX = scrollsX() && !scrollsY();
  // A list that scrolls only sideways takes the usual up-and-down wheel too.
  const float steps = onlyX && context.wheelDelta.x == 0 ? context.wheelDelta.y : context.wheelDelta.x;
  const float beforeX = scrollX_, beforeY = scrollY_;
  setScrollPosition(scrollX_ + steps * kWheelStep,
                    scrollY_ + (onlyX ? 0 : context.wheelDelta.y) * kWheelStep);
  if (scrollX_ != beforeX || scrollY_ != beforeY) context.stopPropagation();
}

}  // namespace ui
