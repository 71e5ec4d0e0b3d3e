// A look: a picture made of primitives (there is no bitmap art).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/format/basic_types.h"

namespace ui {

enum class PrimitiveShape { Rect, Ellipse, Polygon, Text };

struct Primitive {
  PrimitiveShape shape = PrimitiveShape::Rect;
  float x = 0;  // box in the look's coordinates
  float y = 0;
  float w = 0;
  float h = 0;
  std::optional<Color> fill;       // none: not filled
  std::optional<Color> lineColor;  // none: no outline
  float lineWidth = 0;
  float radius = 0;                // rect corner radius
  float rotation = 0;              // degrees, clockwise around the box centre
  float alpha = 1;
  std::vector<Point> points;       // polygon corners in the look's coordinates
  // Text (emoji glyphs are text too): drawn inside the box.
  std::string text;
  float size = 24;                 // font size
  Color color{0, 0, 0, 255};
  bool bold = false;
  HAlign align = HAlign::Center;
  VAlign verticalAlign = VAlign::Middle;
  std::string font;                // empty: the default font
  friend bool operator==(const Primitive&, const Primitive&) = default;
};

struct LookData {
  // The look's design box. When set (> 0) the primitives are scaled from it to
  // the owner's size; when 0 they are drawn unscaled in the owner's coordinates.
  float width = 0;
  float height = 0;
  std::vector<Primitive> primitives;
  std::string source;  // name of the image item it was copied from, or empty
  friend bool operator==(const LookData&, const LookData&) = default;
};

}  // namespace ui
