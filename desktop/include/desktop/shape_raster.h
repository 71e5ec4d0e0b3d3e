// Filled and outlined shapes rasterised once into a picture of their own at
// an output scale, or already turned, with a one-pixel soft edge, so that a
// canvas can keep the picture and draw the shape as one quad from then on.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "desktop/sdl_handles.h"
#include "desktop/shapes.h"
#include "desktop/transform.h"
#include "desktop/turned_picture.h"
#include "ui/format/basic_types.h"

namespace desktop {

enum class ShapeKind { Rect, Ellipse, Polygon };

// A shape in local coordinates. Rects and ellipses fill `box` and keep their
// outline inside it; a polygon's outline is centred on its corners.
struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  SDL_FRect box{0, 0, 0, 0};
  Path points;  // polygon corners
  std::optional<ui::Color> fill;
  std::optional<ui::Color> line;
  float lineWidth = 0;
  float radius = 0;  // rect corners
};

// Everything that decides a shape's pixels: the shape, moved so that its
// bounds start at 0,0, and the output scale along each axis. Equal looks
// rasterise to equal pictures.
struct ShapeLook {
  Shape shape;
  float scaleX = 1;
  float scaleY = 1;
  // Local area the picture covers: the shape's bounds and its soft edge.
  SDL_FRect area() const;
  // Picture size in output pixels.
  int pixelWidth() const;
  int pixelHeight() const;
  friend bool operator==(const ShapeLook& a, const ShapeLook& b);
};

struct ShapeLookHash {
  std::size_t operator()(const ShapeLook& look) const;
};

// Steps per unit that output scales are rounded to, so that nearly equal
// scales share one picture: drawn at the screen's own scale a picture is as
// sharp as a copy pixel for pixel allows; a scaled one (the game scales what
// it animates) is stretched a little, a turned one is resampled anyway, so
// that a few sizes serve a shape that grows or turns.
inline constexpr float kExactScaleSteps = 1024;
inline constexpr float kScaledScaleSteps = 64;
inline constexpr float kTurnedScaleSteps = 16;

// `scale` rounded to `scaleSteps` per unit, one step at least.
inline float roundedScale(float scale, float scaleSteps) {
  return std::max(std::round(scale * scaleSteps), 1.0f) / scaleSteps;
}

// The look of `shape` drawn with output scales `scaleX` and `scaleY`, rounded
// to `scaleSteps`; `origin` gets where the look's 0,0 lies in the shape's
// coordinates.
ShapeLook shapeLook(const Shape& shape, float scaleX, float scaleY, SDL_FPoint& origin,
                    float scaleSteps = kExactScaleSteps);

// A new ARGB picture of `look` covering look.area(), transparent around the
// shape; null when it has no pixels or SDL is out of memory.
SurfacePtr rasterise(const ShapeLook& look);

// Everything that decides a turned shape's pixels: the shape, moved so that
// its bounds start at 0,0, and the turn its bounds are drawn with.
struct TurnedShapeLook {
  Shape shape;
  Turn turn;
  friend bool operator==(const TurnedShapeLook& a, const TurnedShapeLook& b);
};

struct TurnedShapeLookHash {
  std::size_t operator()(const TurnedShapeLook& look) const;
};

// The look of `shape` drawn turned by `t`; `centre` gets the output point
// that the centre of the shape's bounds lands on. Null when the bounds have
// no area to turn.
std::optional<TurnedShapeLook> turnedShapeLook(const Shape& shape, const Transform& t, SDL_FPoint& centre);

// A new upright ARGB picture of the turned `look`, transparent around the
// shape; `origin` gets where its 0,0 lies from the centre of the shape's
// bounds. Null when it has no pixels or SDL is out of memory.
SurfacePtr rasterise(const TurnedShapeLook& look, SDL_FPoint& origin);

}  // namespace desktop
