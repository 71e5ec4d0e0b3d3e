/*
 * Builds outlines of rectangles and ellipses as point lists, and turns outlines into triangles: a
 * fill, a stroke along the path or a thin band around its outside. An outline does not repeat its
 * first point at the end, and for a box of positive size both builders go clockwise on a y-down
 * screen, which signedArea counts as positive. The fill's indices point into the caller's path,
 * while the stroke and the band bring their own points, two per path point.
 */
#include "desktop/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Twice the signed area of the triangle o, a, b: positive for a clockwise turn on a y-down screen,
// zero when the three lie on one line.
float cross(SDL_FPoint o, SDL_FPoint a, SDL_FPoint b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, with the modulo closing the path. The square (0,0), (1,0), (1,1), (0,1) sums to 2
// and gives 1; in reverse order it gives -1.
float signedArea(const Path& path) {
  float area = 0;
  for (std::size_t i = 0, n = path.size(); i < n; ++i) {
    const SDL_FPoint p = path[i], q = path[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  return area / 2;
}

// Works for either winding. A point on an edge counts as inside, so triangulate refuses an ear
// that another corner merely touches.
bool insideTriangle(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
  const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// A vector of no length stays {0, 0}; the strip functions test for that at repeated points,
// hairpins and open ends.
SDL_FPoint normalized(float x, float y) {
  const float length = std::hypot(x, y);
  return length > 0 ? SDL_FPoint{x / length, y / length} : SDL_FPoint{0, 0};
}

}  // namespace

Path rectPath(const SDL_FRect& box, float radius, int segments) {
  const float r = std::clamp(radius, 0.0f, std::min(box.w, box.h) / 2);
  if (r <= 0)
    return {{box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w, box.y + box.h}, {box.x, box.y + box.h}};
  const int perCorner = std::max(2, segments / 4);
  const SDL_FPoint centres[4] = {{box.x + box.w - r, box.y + r},
                                 {box.x + box.w - r, box.y + box.h - r},
                                 {box.x + r, box.y + box.h - r},
                                 {box.x + r, box.y + r}};
  Path path;
  const auto add = [&path](SDL_FPoint p) {
    // Corners meet without a straight part when the radius is half the side.
    if (!path.empty() && std::fabs(path.back().x - p.x) < 1e-4f && std::fabs(path.back().y - p.y) < 1e-4f)
      return;
    path.push_back(p);
  };
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kPi / 2 + corner * kPi / 2;
    // Both ends of the quarter turn are included, so 24 segments give 6 steps and 7 points per
    // corner.
    for (int i = 0; i <= perCorner; ++i) {
      const float angle = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(perCorner);
      add({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
    }
  }
  // The same meeting can happen at the seam: with a radius of half the width, the last arc ends
  // where the first began.
  if (path.size() > 1 && std::fabs(path.back().x - path.front().x) < 1e-4f &&
      std::fabs(path.back().y - path.front().y) < 1e-4f) {
    path.pop_back();
  }
  return path;
}

Path ellipsePath(const SDL_FRect& box, int segments) {
  const int n = std::max(8, segments);
  const float rx = box.w / 2, ry = box.h / 2;
  const float cx = box.x + rx, cy = box.y + ry;
  Path path;
  path.reserve(n);
  for (int i = 0; i < n; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    path.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
  }
  return path;
}

std::vector<int> triangulate(const Path& path) {
  std::vector<int> indices;
  if (path.size() < 3) return indices;
  std::vector<int> remaining(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) remaining[i] = static_cast<int>(i);
  // Ear clipping on a counter-clockwise (in y-down terms: positive area) order.
  if (signedArea(path) < 0) std::reverse(remaining.begin(), remaining.end());
  // Bounds the search when no ear can be found, as in a path that crosses itself; the triangles
  // cut so far are still returned.
  std::size_t guard = remaining.size() * remaining.size();
  std::size_t i = 0;
  while (remaining.size() > 3 && guard-- > 0) {
    const std::size_t n = remaining.size();
    const int ia = remaining[(i + n - 1) % n], ib = remaining[i % n], ic = remaining[(i + 1) % n];
    const SDL_FPoint a = path[ia], b = path[ib], c = path[ic];
    const float turn = cross(a, b, c);
    if (std::fabs(turn) <= 1e-6f * (std::fabs(a.x) + std::fabs(a.y) + std::fabs(c.x) + std::fabs(c.y) + 1)) {
      // A point on a straight line (or a repeated point) adds nothing: drop it.
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i % n));
      // The continue skips the wrap at the end of the loop, so it is done here too.
      if (i >= remaining.size()) i = 0;
      continue;
    }
    bool ear = turn > 0;
    for (std::size_t k = 0; ear && k < n; ++k) {
      const int ip = remaining[k];
      if (ip == ia || ip == ib || ip == ic) continue;
      if (insideTriangle(path[ip], a, b, c)) ear = false;
    }
    if (ear) {
      // For the square above, the first ear is {3, 0, 1} and the closing step below adds {1, 2,
      // 3}.
      indices.insert(indices.end(), {ia, ib, ic});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i % n));
    } else {
      ++i;
    }
    if (i >= remaining.size()) i = 0;
  }
  if (remaining.size() == 3 && cross(path[remaining[0]], path[remaining[1]], path[remaining[2]]) > 0) {
    indices.insert(indices.end(), {remaining[0], remaining[1], remaining[2]});
  }
  return indices;
}

Strip strokePath(const Path& path, float width, bool closed) {
  Strip strip;
  const std::size_t n = path.size();
  if (n < 2 || width <= 0) return strip;
  const float half = width / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const bool first = i == 0, last = i == n - 1;
    const SDL_FPoint p = path[i];
    // At an open end the missing neighbour is the point itself, so that side's direction is zero
    // and the stroke is cut off square.
    const SDL_FPoint prev = (first && !closed) ? p : path[(i + n - 1) % n];
    const SDL_FPoint next = (last && !closed) ? p : path[(i + 1) % n];
    const SDL_FPoint in = normalized(p.x - prev.x, p.y - prev.y);
    const SDL_FPoint out = normalized(next.x - p.x, next.y - p.y);
    SDL_FPoint direction = normalized(in.x + out.x, in.y + out.y);
    // In a hairpin the two directions cancel out, so the outgoing edge alone decides.
    if (direction.x == 0 && direction.y == 0) direction = out.x != 0 || out.y != 0 ? out : in;
    const SDL_FPoint normal{-direction.y, direction.x};
    // Miter: longer at sharp corners, capped at twice the width.
    const SDL_FPoint side = (out.x != 0 || out.y != 0) ? out : in;
    const float cosHalf = std::fabs(normal.x * -side.y + normal.y * side.x);
    // A right angle has cosHalf 0.71, so a width of 4 reaches 2.83 instead of 2. strokeReach in
    // shape_raster.cpp leaves room for this cap, so change both together.
    const float length = std::min(half / std::max(cosHalf, 0.25f), width * 2);
    strip.points.push_back({p.x + normal.x * length, p.y + normal.y * length});
    strip.points.push_back({p.x - normal.x * length, p.y - normal.y * length});
  }
  const std::size_t edges = closed ? n : n - 1;
  for (std::size_t i = 0; i < edges; ++i) {
    const int o0 = static_cast<int>(2 * i), i0 = o0 + 1;
    const int o1 = static_cast<int>(2 * ((i + 1) % n)), i1 = o1 + 1;
    strip.indices.insert(strip.indices.end(), {o0, o1, i0, i0, o1, i1});
  }
  return strip;
}

Strip fringePath(const Path& path, float width) {
  Strip strip;
  const std::size_t n = path.size();
  if (n < 3 || width <= 0) return strip;
  // Keeps the normals below pointing outward whichever way the path runs.
  const float side = signedArea(path) >= 0 ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_FPoint p = path[i], prev = path[(i + n - 1) % n], next = path[(i + 1) % n];
    const SDL_FPoint in = normalized(p.x - prev.x, p.y - prev.y);
    const SDL_FPoint out = normalized(next.x - p.x, next.y - p.y);
    // Outward normals of both edges, averaged with a capped miter.
    const SDL_FPoint n0{in.y * side, -in.x * side}, n1{out.y * side, -out.x * side};
    SDL_FPoint normal = normalized(n0.x + n1.x, n0.y + n1.y);
    if (normal.x == 0 && normal.y == 0) normal = n1;
    // Dividing by this moves each edge out by the full width: a square's corner at (0,0) goes to
    // (-1,-1) for width 1. The floor of 0.25 limits the reach to four widths, which
    // kPolygonEdgePixels covers for a one-pixel fringe.
    const float cosHalf = std::max(0.25f, normal.x * n1.x + normal.y * n1.y);
    // Even points lie on the path and odd ones outside it; fillTriangles relies on this order to
    // fade the odd ones.
    strip.points.push_back(p);
    strip.points.push_back({p.x + normal.x * width / cosHalf, p.y + normal.y * width / cosHalf});
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int a0 = static_cast<int>(2 * i), b0 = a0 + 1;
    const int a1 = static_cast<int>(2 * ((i + 1) % n)), b1 = a1 + 1;
    strip.indices.insert(strip.indices.end(), {a0, a1, b0, b0, a1, b1});
  }
  return strip;
}

}  // namespace desktop
