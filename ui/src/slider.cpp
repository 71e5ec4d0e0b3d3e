/*
 * Keeps a value between two limits in step with the width of a bar child and the position of an
 * optional grip child. setup measures the layout first, because update needs those measures to
 * turn the value into pixels. Setters clamp and redraw silently, while the touch handlers go
 * through changeByUser, which also sends the changed event.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Slider::setup(const SliderData& settings) {
  min_ = settings.min;
  max_ = settings.max;
  wholeNumbers_ = settings.wholeNumbers;
  changeOnClick_ = settings.changeOnClick;
  auto bar = getChild("bar");
  if (bar) {
    barFullWidth_ = bar->width();
    // The width left over when the bar is full: a slider 200 wide with a bar of 180 keeps 20, so
    // half the range gives a bar of 90.
    barDelta_ = width() - barFullWidth_;
    if (auto grip = getChild("grip")) gripOffset_ = grip->x() - (bar->x() + bar->width());
  }
  value_ = clamp(settings.value);
  update();
}

float Slider::clamp(float value) const {
  if (wholeNumbers_) value = std::round(value);
  return std::clamp(value, min_, std::max(min_, max_));
}

void Slider::setMin(float min) {
  if (isDisposed()) return;
  min_ = min;
  value_ = clamp(value_);
  update();
}

void Slider::setMax(float max) {
  if (isDisposed()) return;
  max_ = max;
  value_ = clamp(value_);
  update();
}

void Slider::setValue(float value) {
  if (isDisposed()) return;
  value_ = clamp(value);
  update();
}

void Slider::onSizeChanged(float dw, float dh) {
  Component::onSizeChanged(dw, dh);
  update();
}

void Slider::update() {
  auto bar = getChild("bar");
  if (!bar || barFullWidth_ < 0) return;
  const float range = max_ - min_;
  const float percent = range > 0 ? (value_ - min_) / range : 0;
  const float w = std::round((width() - barDelta_) * percent);
  bar->setSize(w, bar->height(), true);
  if (auto grip = getChild("grip")) grip->setX(bar->x() + w + gripOffset_);
}

void Slider::changeByUser(float value) {
  value = clamp(value);
  if (value == value_) return;
  value_ = value;
  update();
  dispatchEvent(events::kChanged);
}

void Slider::handleTouchBegin(EventContext& context) {
  auto grip = getChild("grip");
  auto bar = getChild("bar");
  const float full = width() - barDelta_;
  if (!bar || full <= 0) return;
  bool onGrip = false;
  // A touch on something inside the grip counts as the grip, so walk up the containers.
  for (Object* o = context.initiator.get(); o && o != this; o = o->container()) {
    if (o == grip.get()) onGrip = true;
  }
  const Point local = rootToLocal(context.inputPosition);
  if (!onGrip) {
    if (!changeOnClick_) return;
    changeByUser(min_ + (local.x - bar->x()) / full * (max_ - min_));
  }
  // Recorded after a possible jump, so the drag goes on from the clicked value.
  dragTouch_ = context.touchId;
  dragStartX_ = local.x;
  dragStartValue_ = value_;
}

void Slider::handleTouchMove(EventContext& context) {
  if (context.touchId != dragTouch_) return;
  const float full = width() - barDelta_;
  if (full <= 0) return;
  const float dx = rootToLocal(context.inputPosition).x - dragStartX_;
  // Measured from the drag's start, so rounding to whole numbers does not swallow small moves.
  changeByUser(dragStartValue_ + dx / full * (max_ - min_));
}

void Slider::handleTouchEnd(EventContext& context) {
  if (context.touchId == dragTouch_) dragTouch_ = -2;
}

}  // namespace ui
