// ui::Slider: a value between min and max (default 0..100) shown by the
// "bar" child's width and the "grip" child's position; dragging the grip or
// tapping the bar changes the value and fires "onChanged". Setting the value
// from code fires nothing.
#pragma once

#include <string>

#include "ui/component.h"
#include "ui/format/package_data.h"

namespace ui {

class Slider : public Component {
 public:
  std::string kindName() const override { return "Slider"; }
  float min() const { return min_; }
  float max() const { return max_; }
  float value() const { return value_; }
  void setMin(float min);
  void setMax(float max);
  // Clamped to min..max (rounded with whole numbers).
  void setValue(float value);
  // Kind setup; run by the toolkit after the build, before onConstruct.
  void setup(const SliderData& settings);

 protected:
  void onSizeChanged(float dw, float dh) override;
  void handleTouchBegin(EventContext& context) override;
  void handleTouchMove(EventContext& context) override;
  void handleTouchEnd(EventContext& context) override;

 private:
  float clamp(float value) const;
  void update();
  void changeByUser(float value);
  float min_ = 0, max_ = 100, value_ = 0;
  bool wholeNumbers_ = false, changeOnClick_ = true;
  float barFullWidth_ = -1;
  float barDelta_ = 0;
  float gripOffset_ = 0;  // grip x minus the bar's right end
  int dragTouch_ = -2;    // touch id dragging the grip, -2 when none
  float dragStartX_ = 0;
  float dragStartValue_ = 0;
};

}  // namespace ui
