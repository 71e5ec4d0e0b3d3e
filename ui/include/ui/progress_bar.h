// ui::ProgressBar: a value between min and max shown by the width of the
// "bar" child and the "title" text child.
#pragma once

#include <string>

#include "ui/component.h"
#include "ui/format/package_data.h"

namespace ui {

class ProgressBar : public Component {
 public:
  std::string kindName() const override { return "ProgressBar"; }
  float min() const { return min_; }
  float max() const { return max_; }
  float value() const { return value_; }
  void setMin(float min);
  void setMax(float max);
  void setValue(float value);
  // Kind setup; run by the toolkit after the build, before onConstruct.
  void setup(const ProgressBarData& settings);

 protected:
  void onSizeChanged(float dw, float dh) override;

 private:
  void update();
  float min_ = 0, max_ = 100, value_ = 0;
  ProgressTitle titleType_ = ProgressTitle::Percent;
  bool reverse_ = false;
  float barFullWidth_ = -1;  // design width of the bar, -1 before setup
  float barDelta_ = 0;       // component width minus bar width
};

}  // namespace ui
