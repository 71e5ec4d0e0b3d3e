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

Transform Transform::operator*(const Transform& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Transform Transform::inverse() const {
  const float det = a * d - b * c;
  if (det == 0) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Transform::scaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }

}  // namespace desktop
