// Outlines and their triangulation.
#include "desktop/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace desktop {
namespace {

// Checks outlines and their triangulation through areas and distances, without fixing which
// triangles come out. The parameterised test feeds each named outline to `triangulate`, sums the
// areas of the resulting triangles and compares the sum with the area computed from the outline
// itself. The later tests build rounded rectangles, fringes and stroke bands and check their
// spacing, side and width.
float triangleArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
  return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// Areas are unsigned, so overlapping triangles add up to more than the outline instead of
// cancelling out.
float coveredArea(const Path& path, const std::vector<int>& indices) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    area += triangleArea(path[indices[i]], path[indices[i + 1]], path[indices[i + 2]]);
  }
  return area;
}

// Shoelace formula; the absolute value makes the winding irrelevant. For the "Triangle" case the
// terms are -9600, 6400 and 16000, so the area is 12800 / 2 = 6400.
float polygonArea(const Path& path) {
  float area = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const SDL_FPoint p = path[i], q = path[(i + 1) % path.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return std::fabs(area) / 2;
}

struct PolygonCase {
  // Becomes the test's name, so it must be unique and made of letters, digits or underscores.
  const char* name;
  Path path;
};

void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

class TriangulateTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(TriangulateTest, TrianglesCoverExactlyThePolygon) {
  const Path& path = GetParam().path;
  const std::vector<int> indices = triangulate(path);
  ASSERT_EQ(indices.size() % 3, 0u);
  EXPECT_NEAR(coveredArea(path, indices), polygonArea(path), polygonArea(path) * 1e-4f + 1e-3f);
  // A zero-area triangle would not show in the sum above, so each one is checked by itself. The L
  // shape's collinear points could yield such triangles.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    EXPECT_GT(triangleArea(path[indices[i]], path[indices[i + 1]], path[indices[i + 2]]), 0) << "sliver";
  }
}

Path star() {
  Path path;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? 50.0f : 20.0f;
    const float a = static_cast<float>(i) * 3.14159265f / 5;
    path.push_back({r * std::sin(a), -r * std::cos(a)});
  }
  return path;
}

Path reversed(Path path) {
  std::reverse(path.begin(), path.end());
  return path;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriangulateTest,
    ::testing::Values(PolygonCase{"Triangle", {{20, 100}, {100, 20}, {180, 100}}},
                      PolygonCase{"Square", rectPath({0, 0, 10, 10}, 0, 16)},
                      PolygonCase{"ConcaveStar", star()}, PolygonCase{"StarOtherWinding", reversed(star())},
                      PolygonCase{"LShapeWithCollinearPoints",
                                  {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}, {0, 5}}},
                      PolygonCase{"Capsule", rectPath({0, 0, 260, 60}, 30, 64)},
                      PolygonCase{"Ellipse", ellipsePath({0, 0, 90, 40}, 48)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapesTest, CapsuleOutlineHasNoRepeatedPoints) {
  const Path path = rectPath({0, 0, 120, 36}, 18, 32);
  for (std::size_t i = 0; i < path.size(); ++i) {
    // The modulo also compares the last point with the first. With radius 18 on a height of 36 the
    // straight ends vanish, so neighbouring corner arcs meet in one point.
    const SDL_FPoint p = path[i], q = path[(i + 1) % path.size()];
    EXPECT_GT(std::hypot(p.x - q.x, p.y - q.y), 1e-3f) << i;
  }
  // The radius is capped at half the shorter side.
  const Path capped = rectPath({0, 0, 100, 20}, 50, 32);
  EXPECT_NEAR(polygonArea(capped), polygonArea(rectPath({0, 0, 100, 20}, 10, 32)), 1e-2f);
}

TEST(ShapesTest, FringeLiesOutsideTheOutlineForBothWindings) {
  for (const Path& square : {rectPath({0, 0, 10, 10}, 0, 16), reversed(rectPath({0, 0, 10, 10}, 0, 16))}) {
    const Strip fringe = fringePath(square, 1);
    ASSERT_EQ(fringe.points.size(), 8u);
    // Points alternate between the outline and its outer edge; the odd ones are the outer.
    for (std::size_t i = 1; i < fringe.points.size(); i += 2) {
      const SDL_FPoint p = fringe.points[i];
      EXPECT_TRUE(p.x < 0 || p.x > 10 || p.y < 0 || p.y > 10) << p.x << "," << p.y;
    }
  }
}

TEST(ShapesTest, StrokeBandHasTheWidth) {
  const Strip band = strokePath({{0, 0}, {100, 0}}, 4, false);
  ASSERT_EQ(band.points.size(), 4u);
  EXPECT_FLOAT_EQ(std::fabs(band.points[0].y - band.points[1].y), 4);
  // 100 long by 4 wide: the band does not reach past its end points.
  EXPECT_NEAR(coveredArea(band.points, band.indices), 400, 1e-2);
}

}  // namespace
}  // namespace desktop
