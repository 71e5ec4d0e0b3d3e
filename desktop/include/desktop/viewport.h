// The fixed design resolution of the UI and its letterboxed fit into an output.
#pragma once

#include "desktop/transform.h"
#include "ui/root.h"

namespace desktop {

using ui::kDesignHeight;
using ui::kDesignWidth;

// Output pixels = design coordinates * scale + offset; the design box is
// centred with bars on the two sides that do not fit.
struct Letterbox {
  float scale = 1;
  float offsetX = 0;
  float offsetY = 0;
  Transform transform() const {
    return Transform::translation(offsetX, offsetY) * Transform::scaling(scale, scale);
  }
};

Letterbox fitLetterbox(int outputWidth, int outputHeight, float designWidth = kDesignWidth,
                       float designHeight = kDesignHeight);

}  // namespace desktop
