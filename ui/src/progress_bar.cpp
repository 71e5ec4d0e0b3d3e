/*
 * Shows a value within a range by resizing a child named "bar" and writing to one named "title",
 * either of which may be absent. setup measures the bar at its full width, and update derives
 * width and text anew from the fields after a setter or a resize.
 */
#include "ui/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
std::string titleText(ProgressTitle type, float value, float max) {
  auto whole = [](float v) { return std::to_string(static_cast<long long>(std::lround(v))); };
  switch (type) {
    case ProgressTitle::Percent: return whole(max > 0 ? value / max * 100 : 0) + "%";
    case ProgressTitle::ValueAndMax: return whole(value) + "/" + whole(max);
    case ProgressTitle::Value: return whole(value);
    case ProgressTitle::Max: return whole(max);
  }
  return {};
}
}  // namespace

void ProgressBar::setup(const ProgressBarData& settings) {
  min_ = settings.min;
  max_ = settings.max;
  titleType_ = settings.titleType;
  reverse_ = settings.reverse;
  if (auto bar = getChild("bar")) {
    barFullWidth_ = bar->width();
    // What the full bar leaves free: 200 wide with a bar of 180 gives 20, so at a width of 300 the
    // full bar is 280.
    barDelta_ = width() - barFullWidth_;
  }
  // std::clamp needs ordered bounds, hence the inner max.
  value_ = std::clamp(settings.value, min_, std::max(min_, max_));
  update();
}

void ProgressBar::setMin(float min) {
  if (isDisposed()) return;
  min_ = min;
  update();
}

void ProgressBar::setMax(float max) {
  if (isDisposed()) return;
  max_ = max;
  update();
}

void ProgressBar::setValue(float value) {
  if (isDisposed()) return;
  value_ = std::clamp(value, min_, std::max(min_, max_));
  update();
}

void ProgressBar::onSizeChanged(float dw, float dh) {
  Component::onSizeChanged(dw, dh);
  update();
}

void ProgressBar::update() {
  const float range = max_ - min_;
  // Clamped again because setMin and setMax leave value_ alone.
  const float percent = range > 0 ? std::clamp((value_ - min_) / range, 0.0f, 1.0f) : 0;
  if (auto title = getChild("title")) title->setText(titleText(titleType_, value_, max_));
  auto bar = getChild("bar");
  if (!bar || barFullWidth_ < 0) return;
  const float full = width() - barDelta_;
  const float w = std::round(full * percent);
  // Keeps the right edge in place and so must precede setSize: x 10, width 100 and w 40 give x 70.
  if (reverse_) bar->setX(bar->x() + bar->width() - w);
  bar->setSize(w, bar->height(), true);
}

}  // namespace ui
