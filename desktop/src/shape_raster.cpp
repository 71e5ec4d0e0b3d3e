#include "desktop/shape_raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/transform.h"
#include "hash_mix.h"

namespace desktop {
namespace {

// Room around the outline for the soft edge, in output pixels; a polygon's
// edge reaches further out at its sharp corners.
constexpr float kEdgePixels = 2;
constexpr float kPolygonEdgePixels = 4;

SDL_FRect bounds(const Shape& shape) {
  if (shape.kind != ShapeKind::Polygon || shape.points.empty()) return shape.box;
  float x0 = shape.points[0].x, x1 = x0, y0 = shape.points[0].y, y1 = y0;
  for (const SDL_FPoint& p : shape.points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

using detail::mix;

bool samePoints(const Path& a, const Path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](SDL_FPoint p, SDL_FPoint q) { return p.x == q.x && p.y == q.y; });
}

bool sameShape(const Shape& s, const Shape& t) {
  return s.kind == t.kind && s.box.x == t.box.x && s.box.y == t.box.y && s.box.w == t.box.w &&
         s.box.h == t.box.h && s.fill == t.fill && s.line == t.line && s.lineWidth == t.lineWidth &&
         s.radius == t.radius && samePoints(s.points, t.points);
}

std::size_t hashOf(std::size_t seed, const Shape& s) {
  std::size_t h = mix(seed, std::size_t{static_cast<std::size_t>(s.kind)});
  for (float value : {s.box.x, s.box.y, s.box.w, s.box.h, s.lineWidth, s.radius}) h = mix(h, value);
  h = mix(mix(h, s.fill), s.line);
  for (const SDL_FPoint& p : s.points) h = mix(mix(h, p.x), p.y);
  return h;
}

// `shape` moved so that its bounds start at 0,0; `origin` gets where they started.
Shape movedToOrigin(const Shape& shape, SDL_FPoint& origin) {
  const SDL_FRect b = bounds(shape);
  origin = {b.x, b.y};
  Shape moved = shape;
  moved.box.x -= b.x;
  moved.box.y -= b.y;
  for (SDL_FPoint& p : moved.points) p = {p.x - b.x, p.y - b.y};
  return moved;
}

// Room around a shape for its soft edge (in output pixels) and a polygon's mitred outline (in local units).
float edgePixels(const Shape& shape) {
  return shape.kind == ShapeKind::Polygon ? kPolygonEdgePixels : kEdgePixels;
}
float strokeReach(const Shape& shape) {
  // A polygon's outline is centred on its corners and mitred up to twice its width.
  return shape.kind == ShapeKind::Polygon && shape.line ? 2 * std::max(shape.lineWidth, 1.0f) : 0;
}

// Draws paths in picture pixels through a software renderer on the picture.
class Raster {
 public:
  Raster(SDL_Renderer* renderer, const Transform& toPixels) : renderer_(renderer), toPixels_(toPixels) {}

  // The first layer replaces the transparent pixels; later ones blend over it.
  void layer(bool first) { SDL_SetRenderDrawBlendMode(renderer_, first ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND); }

  // `fadeOddPoints`: odd points get alpha 0 (for soft edges).
  void fillTriangles(const Path& points, const std::vector<int>& indices, ui::Color color,
                     bool fadeOddPoints = false) const {
    if (indices.empty() || color.a == 0) return;
    const SDL_Color vertex{color.r, color.g, color.b, color.a};
    SDL_Color faded = vertex;
    faded.a = 0;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      const bool fade = fadeOddPoints && i % 2 == 1;
      vertices.push_back({toPixels_.apply(points[i].x, points[i].y), fade ? faded : vertex, {0, 0}});
    }
    // Slivers of no area make the software rasteriser draw stray lines.
    std::vector<int> kept;
    kept.reserve(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const SDL_FPoint a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                       c = vertices[indices[i + 2]].position;
      if (std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) < 1e-3f) continue;
      kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (kept.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), kept.data(),
                       static_cast<int>(kept.size()));
  }

  // Fills the outline with a one-pixel soft edge.
  void fillPath(const Path& path, ui::Color color) const {
    fillTriangles(path, triangulate(path), color);
    const float scale = toPixels_.scaleFactor();
    if (scale <= 0) return;
    const Strip fringe = fringePath(path, 1.0f / scale);
    fillTriangles(fringe.points, fringe.indices, color, true);
  }

  void strokePath(const Path& path, ui::Color color, float width, bool closed = true) const {
    const Strip strip = desktop::strokePath(path, width, closed);
    fillTriangles(strip.points, strip.indices, color);
  }

  int segmentsFor(const SDL_FRect& box) const {
    const float radius = std::max(box.w, box.h) / 2 * toPixels_.scaleFactor();
    return std::clamp(static_cast<int>(radius * 1.5f) + 12, 24, 160);
  }

 private:
  SDL_Renderer* renderer_;
  Transform toPixels_;
};

// The outline of a rect or an ellipse in `box`.
Path outline(ShapeKind kind, const SDL_FRect& box, float radius, int segments) {
  return kind == ShapeKind::Ellipse ? ellipsePath(box, segments) : rectPath(box, radius, segments);
}

}  // namespace

SDL_FRect ShapeLook::area() const {
  const SDL_FRect b = bounds(shape);
  const float edge = edgePixels(shape), stroke = strokeReach(shape);
  const float mx = edge / scaleX + stroke, my = edge / scaleY + stroke;
  return {b.x - mx, b.y - my, b.w + 2 * mx, b.h + 2 * my};
}

int ShapeLook::pixelWidth() const { return static_cast<int>(std::ceil(area().w * scaleX)); }
int ShapeLook::pixelHeight() const { return static_cast<int>(std::ceil(area().h * scaleY)); }

bool operator==(const ShapeLook& a, const ShapeLook& b) {
  return a.scaleX == b.scaleX && a.scaleY == b.scaleY && sameShape(a.shape, b.shape);
}

std::size_t ShapeLookHash::operator()(const ShapeLook& look) const {
  return hashOf(mix(mix(std::size_t{0}, look.scaleX), look.scaleY), look.shape);
}

bool operator==(const TurnedShapeLook& a, const TurnedShapeLook& b) {
  return a.turn == b.turn && sameShape(a.shape, b.shape);
}

std::size_t TurnedShapeLookHash::operator()(const TurnedShapeLook& look) const {
  return hashOf(mix(std::size_t{0}, look.turn), look.shape);
}

ShapeLook shapeLook(const Shape& shape, float scaleX, float scaleY, SDL_FPoint& origin, float scaleSteps) {
  return ShapeLook{movedToOrigin(shape, origin), roundedScale(scaleX, scaleSteps),
                   roundedScale(scaleY, scaleSteps)};
}

std::optional<TurnedShapeLook> turnedShapeLook(const Shape& shape, const Transform& t, SDL_FPoint& centre) {
  const SDL_FRect b = bounds(shape);
  if (b.w <= 0 || b.h <= 0) return std::nullopt;
  const Turn turn = turnOf(t.apply(b.x, b.y), t.apply(b.x + b.w, b.y), t.apply(b.x, b.y + b.h));
  if (turn.topX * turn.leftY - turn.topY * turn.leftX == 0) return std::nullopt;
  centre = t.apply(b.x + b.w / 2, b.y + b.h / 2);
  SDL_FPoint origin{0, 0};
  return TurnedShapeLook{movedToOrigin(shape, origin), turn};
}

namespace {

// Draws `shape` with `raster`: fill, then outline.
void draw(Raster& raster, const Shape& shape) {
  const float lineWidth = std::max(shape.lineWidth, 1.0f);
  raster.layer(true);
  if (shape.kind == ShapeKind::Polygon) {
    if (shape.fill) raster.fillPath(shape.points, *shape.fill);
    raster.layer(!shape.fill);
    if (shape.line) raster.strokePath(shape.points, *shape.line, lineWidth);
  } else {
    const int segments = raster.segmentsFor(shape.box);
    if (shape.fill) raster.fillPath(outline(shape.kind, shape.box, shape.radius, segments), *shape.fill);
    raster.layer(!shape.fill);
    if (shape.line) {
      // The outline lies inside the box, as a frame drawn by a designer would.
      const float inset = lineWidth / 2;
      const SDL_FRect inner{shape.box.x + inset, shape.box.y + inset, shape.box.w - lineWidth,
                            shape.box.h - lineWidth};
      raster.strokePath(outline(shape.kind, inner, std::max(0.0f, shape.radius - inset), segments), *shape.line,
                        lineWidth);
    }
  }
}

// A picture of `width` x `height` pixels with `shape` drawn by `toPixels`.
SurfacePtr drawn(const Shape& shape, int width, int height, const Transform& toPixels) {
  if (width <= 0 || height <= 0 || (!shape.fill && !shape.line)) return nullptr;
  SurfacePtr picture = makeArgbSurface(width, height);
  if (!picture) return nullptr;
  RendererPtr renderer(SDL_CreateSoftwareRenderer(picture.get()));
  if (!renderer) return nullptr;
  Raster raster(renderer.get(), toPixels);
  draw(raster, shape);
  SDL_RenderPresent(renderer.get());
  return picture;
}

}  // namespace

SurfacePtr rasterise(const ShapeLook& look) {
  const SDL_FRect area = look.area();
  return drawn(look.shape, look.pixelWidth(), look.pixelHeight(),
               Transform::scaling(look.scaleX, look.scaleY) * Transform::translation(-area.x, -area.y));
}

SurfacePtr rasterise(const TurnedShapeLook& look, SDL_FPoint& origin) {
  const SDL_FRect b = bounds(look.shape);
  const TurnedFrame frame = frameOf(look.turn);
  // Shape units to output pixels: the bounds' edges become the turn's, their corner lands on the frame's.
  const SDL_FPoint top{frame.corners[1].x - frame.corners[0].x, frame.corners[1].y - frame.corners[0].y};
  const SDL_FPoint left{frame.corners[3].x - frame.corners[0].x, frame.corners[3].y - frame.corners[0].y};
  Transform toPixels{top.x / b.w,  top.y / b.w,        left.x / b.h,
                     left.y / b.h, frame.corners[0].x, frame.corners[0].y};
  const float longest = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
  const float margin = edgePixels(look.shape) + strokeReach(look.shape) * longest;
  const int pad = static_cast<int>(std::ceil(margin));
  toPixels.tx += static_cast<float>(pad);
  toPixels.ty += static_cast<float>(pad);
  origin = {frame.origin.x - static_cast<float>(pad), frame.origin.y - static_cast<float>(pad)};
  return drawn(look.shape, frame.width + 2 * pad, frame.height + 2 * pad, toPixels);
}

}  // namespace desktop
