/*
 * Fits a design into an output at one scale for both axes, centred, with equal bars at the sides
 * left over.
 */
#include "desktop/viewport.h"

#include <algorithm>

namespace desktop {

Letterbox fitLetterbox(int outputWidth, int outputHeight, float designWidth, float designHeight) {
  if (outputWidth <= 0 || outputHeight <= 0 || designWidth <= 0 || designHeight <= 0) return {};
  Letterbox box;
  box.scale = std::min(outputWidth / designWidth, outputHeight / designHeight);
  // A 1600x900 output and an 800x600 design give scale 1.5 and offsetX (1600 - 1200) / 2 = 200.
  box.offsetX = (outputWidth - designWidth * box.scale) / 2;
  box.offsetY = (outputHeight - designHeight * box.scale) / 2;
  return box;
}

}  // namespace desktop
