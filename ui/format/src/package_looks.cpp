// Reads looks: pictures made of rects, ellipses, polygons and text (emoji included).
#include <algorithm>
#include <tuple>

#include "package_reader.h"

namespace ui::detail {

namespace {

// Maps the spelling in the JSON to the shape. A new shape needs an entry here as well as a case in
// readPrimitive, whose switch has no default.
const Names<PrimitiveShape> kShapes = {{"rect", PrimitiveShape::Rect},
                                       {"ellipse", PrimitiveShape::Ellipse},
                                       {"polygon", PrimitiveShape::Polygon},
                                       {"text", PrimitiveShape::Text}};

// An absent key counts as 0, so a box without w or h passes as an empty one. Zero sizes are
// accepted and negative ones are not, while x and y may have either sign.
void readBox(Fields& fields, Primitive& primitive) {
  primitive.x = fields.number("x", 0);
  primitive.y = fields.number("y", 0);
  primitive.w = fields.number("w", 0);
  primitive.h = fields.number("h", 0);
  if (primitive.w < 0 || primitive.h < 0) fail(fields.where(), "negative w or h");
}

void readOutline(Fields& fields, Primitive& primitive) {
  primitive.fill = fields.optionalColor("fill");
  primitive.lineColor = fields.optionalColor("lineColor");
  primitive.lineWidth = fields.number("lineWidth", primitive.lineColor ? 1.0f : 0.0f);
}

void readPoints(Fields& fields, Primitive& primitive) {
  const Json& points = fields.required("points");
  Where where = fields.where() / "points";
  // Three points are the least that enclose an area. The check also keeps the list from being
  // empty, which the minmax results below need, since they are dereferenced unchecked.
  if (!points.is_array() || points.size() < 3) fail(where, "expected at least three [x, y] points");
  for (const Json& point : points) {
    auto [x, y] = pairOf(point, where, false);
    primitive.points.push_back({*x, *y});
  }
  // A polygon has no x, y, w or h of its own in the package, so its box is derived from the
  // extremes of its points. Points (10,5), (30,5) and (20,25) give x 10, y 5, w 20, h 20. The
  // points themselves keep the coordinates they were written with and are not made relative to the
  // box.
  auto [minX, maxX] = std::minmax_element(primitive.points.begin(), primitive.points.end(),
                                          [](Point a, Point b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(primitive.points.begin(), primitive.points.end(),
                                          [](Point a, Point b) { return a.y < b.y; });
  primitive.x = minX->x;
  primitive.y = minY->y;
  primitive.w = maxX->x - minX->x;
  primitive.h = maxY->y - minY->y;
}

void readText(Fields& fields, Primitive& primitive) {
  primitive.text = fields.requiredText("text");
  // The value already in the primitive serves as the default here, as it does for colour and both
  // alignments, so the defaults are kept in one place, the Primitive type.
  primitive.size = fields.number("size", primitive.size);
  primitive.color = fields.color("color", primitive.color);
  primitive.bold = fields.boolean("bold", false);
  primitive.align = fields.choice("align", kHAligns, primitive.align);
  primitive.verticalAlign = fields.choice("verticalAlign", kVAligns, primitive.verticalAlign);
  primitive.font = fields.text("font");
  if (primitive.size <= 0) fail(fields.where() / "size", "must be positive");
}

Primitive readPrimitive(const Json& value, const Where& where) {
  Fields fields(value, where);
  Primitive primitive;
  primitive.shape = choiceOf(fields.required("shape"), where / "shape", kShapes);
  // Each shape asks for just the keys it uses. The polygon skips readBox because readPoints works
  // out the box, and text skips readOutline because it is drawn with its own colour.
  switch (primitive.shape) {
    case PrimitiveShape::Rect:
      readBox(fields, primitive);
      readOutline(fields, primitive);
      primitive.radius = fields.number("radius", 0);
      break;
    case PrimitiveShape::Ellipse:
      readBox(fields, primitive);
      readOutline(fields, primitive);
      break;
    case PrimitiveShape::Polygon:
      readPoints(fields, primitive);
      readOutline(fields, primitive);
      break;
    case PrimitiveShape::Text:
      readBox(fields, primitive);
      readText(fields, primitive);
      break;
  }
  primitive.rotation = fields.number("rotation", 0);
  primitive.alpha = fields.number("alpha", 1);
  if (primitive.alpha < 0 || primitive.alpha > 1) fail(where / "alpha", "must be between 0 and 1");
  // A rect, ellipse or polygon with neither fill nor line would draw nothing, so it is refused.
  // Text is exempt because its colour has a default.
  if (primitive.shape != PrimitiveShape::Text && !primitive.fill && !primitive.lineColor) {
    fail(where, "needs a fill or a lineColor");
  }
  fields.finish();
  return primitive;
}

}  // namespace

LookData readLook(const Json& value, const Where& where, const PackageIndex* index) {
  // A string names an image item and an object spells the look out. The string case has to return
  // before Fields is built on the value, which expects keys.
  if (value.is_string()) {
    if (!index) fail(where, "must be written out here, not name an image item");
    return index->imageLook(value.get<std::string>(), where);
  }
  Fields fields(value, where);
  LookData look;
  // Without a size the look is 0 by 0, which passes the check below.
  std::tie(look.width, look.height) = fields.pair("size", {0, 0});
  if (look.width < 0 || look.height < 0) fail(where / "size", "must not be negative");
  const Json& primitives = fields.required("primitives");
  if (!primitives.is_array()) fail(where / "primitives", "expected a list");
  // The order of the list is kept, and messages number the primitives from 0. An empty list gives
  // a look with no primitives.
  for (std::size_t i = 0; i < primitives.size(); ++i) {
    look.primitives.push_back(readPrimitive(primitives[i], where / ("primitive " + std::to_string(i))));
  }
  fields.finish();
  return look;
}

}  // namespace ui::detail
