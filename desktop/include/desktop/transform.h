// 2-D affine transforms: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include <SDL.h>

#include <cmath>

namespace desktop {

struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Transform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Transform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise on screen (y points down).
  static Transform rotation(float degrees);

  SDL_FPoint apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  // This transform after `inner`: (this * inner)(p) = this(inner(p)).
  Transform operator*(const Transform& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Transform inverse() const;
  // The mean scale: how many output pixels one local unit covers.
  float scaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }
  bool axisAligned() const { return b == 0 && c == 0; }
};

}  // namespace desktop
