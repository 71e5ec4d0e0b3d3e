// 2D affine transforms between an object's own coordinates and its parent's or the root's.
#pragma once

#include "ui/format/basic_types.h"

namespace ui {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This transform after `inner`: (this * inner).apply(p) == apply(inner.apply(p)).
  Affine operator*(const Affine& inner) const;
  // The identity when the transform cannot be inverted (a zero scale).
  Affine inverse() const;
};

}  // namespace ui
