/*
 * Builds a rotation from degrees and inverts 2D affine maps in which x' = a*x + c*y + tx and y' =
 * b*x + d*y + ty.
 */
#include "desktop/transform.h"

#include <cmath>
#include <numbers>

namespace desktop {

Transform Transform::rotation(float degrees) {
  const double r = degrees * std::numbers::pi / 180.0;
  const auto cs = static_cast<float>(std::cos(r));
  const auto sn = static_cast<float>(std::sin(r));
  return {cs, sn, -sn, cs, 0, 0};
}

Transform Transform::inverse() const {
  const float det = a * d - b * c;
  // A flattened map, such as a scale of 0 on one axis, has no inverse: the default Transform comes
  // back.
  if (det == 0) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace desktop
