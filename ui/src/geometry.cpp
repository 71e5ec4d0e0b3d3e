/*
 * Combines and inverts 2D affine transforms; in a product the right operand is applied first.
 */
#include "ui/geometry.h"

#include <cmath>

namespace ui {

Affine Affine::operator*(const Affine& m) const {
  return {a * m.a + c * m.b,       b * m.a + d * m.b,       a * m.c + c * m.d,
          b * m.c + d * m.d,       a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  // A transform that flattens an area, such as a scale of 0, has no inverse; a default Affine is
  // returned instead of dividing by almost zero.
  if (std::fabs(det) < 1e-12f) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace ui
