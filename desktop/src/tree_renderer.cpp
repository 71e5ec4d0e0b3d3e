/*
 * Walks a tree of ui objects and paints it on canvas_. draw() sets the screen transform, then
 * sends a component through drawViews(), which leaves out covered views and passes on occluders,
 * and other objects through drawObject(), which recurses into children. Both go through enter(),
 * which saves the canvas, applies the object's own state and paints its content ahead of its
 * children; when it returns true, the caller owes one restore(). textStyle_ is scratch shared by
 * text primitives and text fields, and shrinkCache_ keeps fitted font sizes between calls.
 */
#include "desktop/tree_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/on_screen.h"

namespace desktop {
namespace {

ui::Color tinted(ui::Color color, ui::Color tint) {
  const auto mul = [](std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest value: 180 tinted by 100 is 18000 / 255 = 70.6, which gives
    // 71. A tint of 255 leaves a channel unchanged.
    return static_cast<std::uint8_t>((static_cast<int>(a) * b + 127) / 255);
  };
  return {mul(color.r, tint.r), mul(color.g, tint.g), mul(color.b, tint.b), mul(color.a, tint.a)};
}

// Searching from position 0 matches the prefix only, without scanning the rest of the string.
bool isPackageUrl(const std::string& url) { return url.rfind("ui://", 0) == 0; }

}  // namespace

Transform toTransform(const ui::Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

void TreeRenderer::draw(const ui::Object& top, const Transform& screen) {
  canvas_.save();
  canvas_.resetTransform(screen);
  if (top.drawKind() == ui::DrawKind::Component) {
    drawViews(static_cast<const ui::Component&>(top));
  } else {
    drawObject(top);
  }
  canvas_.restore();
}

void TreeRenderer::drawViews(const ui::Component& top) {
  // On true the canvas is in top's coordinates with one save open, closed by the restore at the
  // end.
  if (!enter(top)) return;
  const auto& views = top.displayOrder();
  // Views below the cover are not drawn at all; without a cover, drawing starts at the bottom
  // view.
  const ui::Object* cover = ui::opaqueCover(top);
  auto first = cover == nullptr ? views.begin()
                                : std::find_if(views.begin(), views.end(),
                                               [cover](const auto& view) { return view.get() == cover; });
  // What each view paints opaquely hides what the views below it draw there; nothing lies
  // below the first view drawn, so its own opaque areas are not needed.
  std::vector<std::vector<SDL_Rect>> hiding(views.size());
  std::vector<SDL_Rect> above;
  // Goes from the topmost view down, storing the list before adding the view's own areas, so a
  // view is never hidden by itself. With A, B, C from bottom to top, C gets nothing, B gets C's
  // areas, and A gets those of C and B.
  for (auto view = views.end(); view != first;) {
    --view;
    hiding[static_cast<std::size_t>(view - views.begin())] = above;
    if (view == first) break;
    for (const ui::Area& area : ui::opaqueAreas(**view)) {
      if (const auto rect = insideOutput(area)) above.push_back(*rect);
    }
  }
  for (auto view = first; view != views.end(); ++view) {
    canvas_.setOccluders(std::move(hiding[static_cast<std::size_t>(view - views.begin())]));
    drawObject(**view);
  }
  canvas_.setOccluders({});
  canvas_.restore();
}

std::optional<SDL_Rect> TreeRenderer::insideOutput(const ui::Area& area) const {
  const Transform& t = canvas_.currentTransform();
  // A turned area's bounding box would take in pixels the area does not cover, and views there
  // would wrongly count as hidden.
  if (!t.axisAligned()) return std::nullopt;
  // A negative scale swaps the two corners, hence the min and max below.
  const SDL_FPoint p = t.apply(area.left, area.top), q = t.apply(area.right, area.bottom);
  // Whole pixels inside, less one for the soft edge of a picture drawn smaller than its design.
  const int left = static_cast<int>(std::ceil(std::min(p.x, q.x))) + 1;
  const int top = static_cast<int>(std::ceil(std::min(p.y, q.y))) + 1;
  // An x span of 10.2 to 20.8 gives left 11 + 1 = 12 and right 20 - 1 = 19, a width of 7.
  const int right = static_cast<int>(std::floor(std::max(p.x, q.x))) - 1;
  const int bottom = static_cast<int>(std::floor(std::max(p.y, q.y))) - 1;
  // Areas too thin to hold a whole pixel after the trimming hide nothing.
  if (right <= left || bottom <= top) return std::nullopt;
  return SDL_Rect{left, top, right - left, bottom - top};
}

void TreeRenderer::drawInViewport(const ui::Object& top, const Transform& screen, const SDL_FRect& viewport) {
  canvas_.save();
  // draw() sets this transform again, but the clip needs it already, as viewport is in the units
  // that screen maps to the output.
  canvas_.resetTransform(screen);
  canvas_.clip(viewport);
  draw(top, screen);
  canvas_.restore();
}

// Returns true with one canvas save left open, which the caller must restore after drawing the
// children. Returns false with nothing saved, so a restore then would undo someone else's state.
bool TreeRenderer::enter(const ui::Object& object) {
  // Groups draw nothing: their members are drawn as siblings.
  if (object.isDisposed() || !object.isShown() || object.alpha() <= 0 ||
      object.drawKind() == ui::DrawKind::Group)
    return false;
  canvas_.save();
  canvas_.transform(toTransform(object.localTransform()));
  canvas_.multiplyAlpha(object.alpha());
  canvas_.setGrayed(object.grayed());
  // Painted before the clip is set, so clipsChildren() limits the children but not the component's
  // own look.
  drawContent(object);
  if (object.drawKind() == ui::DrawKind::Component &&
      static_cast<const ui::Component&>(object).clipsChildren())
    canvas_.clip({0, 0, object.width(), object.height()});
  return true;
}

void TreeRenderer::drawObject(const ui::Object& object) {
  if (!enter(object)) return;
  if (object.drawKind() == ui::DrawKind::Component) {
    // Children are drawn inside the state entered for their parent, so transforms and alpha build
    // up along the tree. displayOrder() runs from bottom to top.
    for (const auto& child : static_cast<const ui::Component&>(object).displayOrder()) drawObject(*child);
  }
  canvas_.restore();
}

void TreeRenderer::drawContent(const ui::Object& object) {
  const ui::DrawKind kind = object.drawKind();
  // The look goes down first, so a graph, text or loader picture lands on top of it.
  if (const ui::LookData* look = object.look()) {
    // Only images pass their colour on to the look; white leaves the look's colours as they are.
    drawLook(*look, object.width(), object.height(),
             kind == ui::DrawKind::Image ? object.color() : ui::Color{255, 255, 255, 255});
  }
  switch (kind) {
    case ui::DrawKind::Graph:
      drawGraph(static_cast<const ui::Graph&>(object));
      break;
    case ui::DrawKind::Text:
      drawTextField(static_cast<const ui::TextField&>(object));
      break;
    case ui::DrawKind::Loader:
      drawLoader(static_cast<const ui::Loader&>(object));
      break;
    default:
      break;
  }
}

void TreeRenderer::drawLook(const ui::LookData& look, float width, float height, ui::Color tint) {
  // A look drawn at its design size needs no scaling of its own.
  const bool scaled = look.width > 0 && look.height > 0 && (width != look.width || height != look.height);
  if (scaled) {
    canvas_.save();
    // Primitives keep their design coordinates: a look 100 wide drawn 150 wide is scaled by 1.5.
    // The test for positive design sizes above also keeps this division from meeting zero.
    canvas_.transform(Transform::scaling(width / look.width, height / look.height));
  }
  const auto primitives = [&] {
    for (const ui::Primitive& primitive : look.primitives) drawPrimitive(primitive, tint);
  };
  // The lambda is handed over so that the canvas can draw the whole look as one picture; when it
  // returns false, the primitives are drawn one by one here. A look with a single primitive skips
  // the attempt.
  if (look.primitives.size() < 2 || !canvas_.drawTurnedAsOne(look, tint, primitives)) primitives();
  if (scaled) canvas_.restore();
}

void TreeRenderer::drawPrimitive(const ui::Primitive& p, ui::Color tint) {
  if (p.alpha <= 0) return;
  // Most primitives are upright at full alpha: they draw in the look's own state.
  const bool ownState = p.alpha < 1 || p.rotation != 0;
  if (ownState) {
    canvas_.save();
    canvas_.multiplyAlpha(p.alpha);
  }
  if (p.rotation != 0) {
    const float cx = p.x + p.w / 2, cy = p.y + p.h / 2;
    // Turns about the centre of the box, not its corner: x = 10 and w = 40 put the pivot at cx =
    // 30.
    canvas_.transform(Transform::translation(cx, cy) * Transform::rotation(p.rotation) *
                      Transform::translation(-cx, -cy));
  }
  drawPrimitiveContent(p, tint);
  if (ownState) canvas_.restore();
}

void TreeRenderer::drawPrimitiveContent(const ui::Primitive& p, ui::Color tint) {
  const SDL_FRect box{p.x, p.y, p.w, p.h};
  if (p.shape == ui::PrimitiveShape::Text) {
    // Every field set in place: the font name keeps its storage from frame to frame.
    TextStyle& style = textStyle_;
    style.font = p.font.empty() ? ui::defaultFont() : p.font;
    style.pixelSize = static_cast<int>(std::lround(p.size));
    style.color = tinted(p.color, tint);
    style.bold = p.bold;
    // textStyle_ may still hold the last text field's values, so italic, spacing and stroke are
    // cleared here although primitives have no such settings of their own.
    style.italic = false;
    style.lineSpacing = 0;
    style.align = p.align;
    style.strokeColor.reset();
    style.strokeWidth = 0;
    canvas_.text(p.text, style, box, p.verticalAlign, true);
    return;
  }
  Shape shape;
  shape.box = box;
  if (p.fill) shape.fill = tinted(*p.fill, tint);
  if (p.lineColor) shape.line = tinted(*p.lineColor, tint);
  // A line thinner than 1 is widened to 1, so 0.4 becomes 1; without a line colour the width is 0.
  shape.lineWidth = p.lineColor ? std::max(p.lineWidth, 1.0f) : 0;
  switch (p.shape) {
    case ui::PrimitiveShape::Rect:
      shape.radius = p.radius;
      canvas_.shape(shape);
      break;
    case ui::PrimitiveShape::Ellipse:
      shape.kind = ShapeKind::Ellipse;
      canvas_.shape(shape);
      break;
    case ui::PrimitiveShape::Polygon: {
      shape.kind = ShapeKind::Polygon;
      for (const ui::Point& point : p.points) shape.points.push_back({point.x, point.y});
      canvas_.shape(shape);
      break;
    }
    // Text has already returned above; the case only completes the switch.
    case ui::PrimitiveShape::Text:
      break;
  }
}

void TreeRenderer::drawGraph(const ui::Graph& graph) {
  const ui::GraphData& data = graph.shape();
  Shape shape;
  // enter() has already moved the canvas to the graph's own coordinates, so the box starts at 0,
  // 0.
  shape.box = {0, 0, graph.width(), graph.height()};
  shape.fill = data.fill;
  // Unlike a primitive, a graph with a line colour but a width of 0 gets no line.
  if (data.lineColor && data.lineWidth > 0) shape.line = data.lineColor;
  shape.lineWidth = data.lineColor ? std::max(data.lineWidth, 1.0f) : 0;
  switch (data.shape) {
    case ui::GraphShape::Empty:
      break;
    case ui::GraphShape::Rect:
      shape.radius = data.radius;
      canvas_.shape(shape);
      break;
    case ui::GraphShape::Ellipse:
      shape.kind = ShapeKind::Ellipse;
      canvas_.shape(shape);
      break;
  }
}

TextStyle textStyleOf(const ui::TextField& field) {
  TextStyle style;
  setTextStyle(field, style);
  return style;
}

// Sets the same fields as the text branch of drawPrimitiveContent(), so a reused style carries
// nothing over from the text before. A field added to one belongs in the other too.
void setTextStyle(const ui::TextField& field, TextStyle& style) {
  const ui::TextData& format = field.format();
  style.font = field.fontName();
  // A font size of 0.3 would round to 0; the floor keeps it at 1.
  style.pixelSize = std::max(1, static_cast<int>(std::lround(field.fontSize())));
  style.color = field.color();
  style.bold = format.bold;
  style.italic = format.italic;
  style.lineSpacing = format.lineSpacing;
  style.align = format.align;
  style.strokeColor = format.strokeColor;
  style.strokeWidth = static_cast<int>(std::lround(format.strokeWidth));
}

bool wraps(const ui::TextField& field) {
  const ui::TextData& format = field.format();
  // Shrink does not rule out wrapping, which is why shrunkSize() takes wrap as well.
  return !format.singleLine && format.autoSize != ui::TextAutoSize::Both;
}

void TreeRenderer::drawTextField(const ui::TextField& field) {
  const ui::TextData& format = field.format();
  const std::string& text = format.text;
  if (text.empty()) return;
  // Filled in place: the font name keeps its storage from frame to frame.
  TextStyle& style = textStyle_;
  setTextStyle(field, style);
  const bool wrap = wraps(field);
  const SDL_FRect box{0, 0, field.width(), field.height()};
  // In a box without width or height no text fits, and the search would only run down to its
  // smallest sizes.
  if (format.autoSize == ui::TextAutoSize::Shrink && box.w > 0 && box.h > 0) {
    style.pixelSize = shrunkSize(text, style, box.w, box.h, wrap);
  }
  canvas_.text(text, style, box, format.verticalAlign, wrap);
}

// Measures the text at falling sizes until it fits, and remembers the answer by key. The result
// fits but need not be the largest size that does.
int TreeRenderer::shrunkSize(const std::string& text, const TextStyle& style, float width, float height,
                             bool wrap) {
  const std::string key = text + "|" + style.font + "|" + std::to_string(style.pixelSize) + "|" +
                          std::to_string(width) + "x" + std::to_string(height) + (wrap ? "w" : "");
  if (auto found = shrinkCache_.find(key); found != shrinkCache_.end()) return found->second;
  // Emptied as a whole once it holds 513 entries, so changing texts cannot grow it without end.
  if (shrinkCache_.size() > 512) shrinkCache_.clear();
  TextStyle trial = style;
  const int wrapWidth = wrap ? static_cast<int>(width) : 0;
  // At 4 or less the search stops whether or not the text fits, so very long text can still
  // overflow.
  while (trial.pixelSize > 4) {
    const TextSize size = canvas_.textRenderer().measure(text, trial, wrapWidth);
    if (size.width <= width + 0.5f && size.height <= height + 0.5f) break;
    // The larger overshoot sets the factor; max(1, ...) avoids dividing by a measured size of 0.
    const float factor = std::min(width / std::max(1, size.width), height / std::max(1, size.height));
    // Size 40 with text 300 wide in a box of 200 has a factor of 0.67 and goes to 26. Taking at
    // least 1 off guarantees that the loop ends, and one step cuts no deeper than half, rounded
    // down: 5 can drop to 2.
    trial.pixelSize =
        std::min(trial.pixelSize - 1, static_cast<int>(trial.pixelSize * std::max(factor, 0.5f)));
  }
  shrinkCache_.emplace(key, trial.pixelSize);
  return trial.pixelSize;
}

void TreeRenderer::drawLoader(const ui::Loader& loader) {
  // Loaded content wins over the URL and is drawn as a child, inside the loader's transform and
  // alpha.
  if (const auto& content = loader.content()) {
    drawObject(*content);
    return;
  }
  const std::string& url = loader.url();
  if (url.empty() || isPackageUrl(url) || imageRoot_.empty()) return;
  std::error_code ec;
  const std::filesystem::path file = imageRoot_ / url;
  // The error_code overload reports failure instead of throwing, so a missing file simply draws
  // nothing.
  if (std::filesystem::is_regular_file(file, ec))
    canvas_.image(file, {0, 0, loader.width(), loader.height()});
}

}  // namespace desktop
