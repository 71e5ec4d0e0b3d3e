// Outlines of shapes as point lists and their triangulation, for drawing with
// SDL_RenderGeometry.
#pragma once

#include <SDL.h>

#include <vector>

namespace desktop {

using Path = std::vector<SDL_FPoint>;

// Clockwise outlines; `segments` is the number of points per full turn.
Path rectPath(const SDL_FRect& box, float radius, int segments);
Path ellipsePath(const SDL_FRect& box, int segments);

// Triangles (index triples into `path`) covering a simple polygon, convex or
// not, wound either way. Degenerate input gives fewer or no triangles.
std::vector<int> triangulate(const Path& path);

// A band of `width` centred on the path, as triangles over the returned points.
struct Strip {
  Path points;
  std::vector<int> indices;
};
Strip strokePath(const Path& path, float width, bool closed);
// A band of `width` just outside a closed outline: even points lie on the
// outline, odd points outside it (drawn fading out, it smooths the edge).
Strip fringePath(const Path& path, float width);

}  // namespace desktop
