/*
 * Walks a tree of UI objects and turns each visible mark into a box in the root's coordinates. The
 * collector visits an object, measures its own picture, shape or text, then descends into its
 * children, appending to one shared vector, so a mark's index tells what is painted above it.
 * Opacity and clipping travel along the walk: alpha is multiplied up the container chain, and the
 * clip box narrows on the way down. The box helpers and the path and ancestry functions below then
 * answer questions about the collected marks.
 */
#include "layout/ink.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "desktop/utf8.h"
#include "ui/component.h"
#include "ui/graph.h"
#include "ui/group.h"
#include "ui/loader.h"
#include "ui/text_field.h"

namespace layout {
namespace {

// Least opacity, from 0 to 1, that leaves a mark. It is compared after colour alpha and object
// alpha are multiplied: a fill of 128 under an alpha of 0.5 gives 0.251 and counts, one of 127
// gives 0.249 and doesn't.
constexpr float kFaint = 0.25f;

Box boundsOf(const ui::Affine& transform, std::initializer_list<ui::Point> corners) {
  // Starts inside out, so the first corner sets all four sides; with no corners the box stays
  // inverted and counts as empty.
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const ui::Point& corner : corners) {
    const ui::Point p = transform.apply(corner);
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  return box;
}

// All four corners are needed because a rotation can make any of them the outermost.
Box boundsOf(const ui::Affine& transform, float x, float y, float w, float h) {
  return boundsOf(transform, {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}});
}

ui::Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

// How much `transform` stretches a vertical line: the height a font size takes on.
float verticalScale(const ui::Affine& transform) { return std::hypot(transform.c, transform.d); }

// A rotation by `degrees` around (cx, cy).
ui::Affine rotationAround(float degrees, float cx, float cy) {
  const float r = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(r), s = std::sin(r);
  // The last two terms keep (cx, cy) in place: for 90 degrees around (10, 0) they are 10 and -10,
  // which bring the turned point (0, 10) back to (10, 0).
  return {c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy};
}

// Where a block of `w` x `h` lands in the box (x, y, bw, bh) by the alignments.
Box aligned(float w, float h, float x, float y, float bw, float bh, ui::HAlign align, ui::VAlign valign) {
  // Left and top are the fallbacks. A block larger than its box sticks out rather than being cut:
  // 120 wide, centred in 100 at x = 0, it starts at -10.
  float left = x, top = y;
  if (align == ui::HAlign::Center) left = x + (bw - w) / 2;
  if (align == ui::HAlign::Right) left = x + bw - w;
  if (valign == ui::VAlign::Middle) top = y + (bh - h) / 2;
  if (valign == ui::VAlign::Bottom) top = y + bh - h;
  return {left, top, left + w, top + h};
}

// True at the first Latin letter or digit, Han character or full-width form in range. "消灭!" has
// words, "!?" has none; accented letters and kana count as none either.
bool hasWords(const std::string& text) {
  // The loop has no step of its own: it relies on decodeUtf8 moving `at` forward.
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = desktop::decodeUtf8(text, at);
    const bool latin = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    const bool han = (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
    const bool fullWidth = c >= 0xFF10 && c <= 0xFF5A;
    if (latin || han || fullWidth) return true;
  }
  return false;
}

// Whether `back` is the filled box a text `text` sits on: its name tag.
bool isPill(const ui::Primitive& back, const ui::Primitive& text) {
  return text.shape == ui::PrimitiveShape::Text && back.shape == ui::PrimitiveShape::Rect && back.fill &&
         back.x <= text.x && back.y <= text.y && back.x + back.w >= text.x + text.w &&
         back.y + back.h >= text.y + text.h;
}

// Opacity after every container has dimmed the object: 0.5 inside 0.5 gives 0.25.
float chainAlpha(const ui::Object& object) {
  float alpha = 1;
  for (const ui::Object* at = &object; at != nullptr; at = at->container()) alpha *= at->alpha();
  return alpha;
}

// Holds references only, so the renderer and the output vector must outlive it.
class Collector {
 public:
  Collector(desktop::TextRenderer& fonts, std::vector<Ink>& out) : fonts_(fonts), out_(out) {}

  // `clip` is passed by value, so narrowing it for this object's children leaves its siblings'
  // clip alone.
  void object(const ui::Object& object, std::optional<Box> clip) {
    if (object.isDisposed() || !object.isShown() || object.alpha() <= 0) return;
    if (dynamic_cast<const ui::Group*>(&object) != nullptr) return;  // its members are drawn as siblings
    // Own content goes in before the children, which keeps the vector in paint order.
    content(object, clip);
    if (const auto* component = dynamic_cast<const ui::Component*>(&object)) {
      // A rotated component clips by its bounding box, which is larger than its real outline.
      if (component->clipsChildren()) clip = clip ? clip->intersect(boxOf(object)) : boxOf(object);
      for (const auto& child : component->displayOrder()) {
        if (child) this->object(*child, clip);
      }
    }
  }

 private:
  // The mark `local` of `owner`, drawn through `transform` into the root.
  void add(const ui::Object& owner, const ui::Affine& transform, const Box& local, std::string text,
           const std::optional<Box>& clip, float pixelSize = 0) {
    const Box whole = boundsOf(transform, local.left, local.top, local.width(), local.height());
    const Box box = clip ? whole.intersect(*clip) : whole;
    if (box.empty()) return;
    // Must come before `text` is moved into the new mark.
    const bool words = hasWords(text);
    out_.push_back({box, &owner, std::move(text), words, pixelSize, whole, transform, local, whole});
  }
  void add(const ui::Object& object, const std::optional<Box>& clip) {
    add(object, object.rootTransform(), {0, 0, object.width(), object.height()}, {}, clip);
  }

  void content(const ui::Object& object, const std::optional<Box>& clip) {
    const float alpha = chainAlpha(object);
    if (const ui::LookData* look = object.look()) {
      ui::Affine transform = object.rootTransform();
      // Primitives are laid out at the look's design size, so they are stretched to the object's
      // current size; a zero design size would divide by zero.
      if (look->width > 0 && look->height > 0)
        transform = transform * scaling(object.width() / look->width, object.height() / look->height);
      const auto& primitives = look->primitives;
      for (std::size_t i = 0; i < primitives.size(); ++i) {
        const std::size_t before = out_.size();
        this->primitive(object, transform, primitives[i], alpha, clip);
        // A primitive may add nothing, and then back() would be an older mark or not exist at all.
        // Only the primitive painted directly before the text can be its tag.
        if (out_.size() > before && i > 0 && isPill(primitives[i - 1], primitives[i])) {
          const ui::Primitive& pill = primitives[i - 1];
          out_.back().tag = boundsOf(transform, pill.x, pill.y, pill.w, pill.h);
        }
      }
    }
    if (const auto* graph = dynamic_cast<const ui::Graph*>(&object)) {
      const ui::GraphData& shape = graph->shape();
      if (shape.shape != ui::GraphShape::Empty && shape.fill.a * alpha / 255 >= kFaint) add(object, clip);
    }
    if (const auto* field = dynamic_cast<const ui::TextField*>(&object)) textField(*field, alpha, clip);
    if (const auto* loader = dynamic_cast<const ui::Loader*>(&object)) {
      if (loader->content()) {
        this->object(*loader->content(), clip);
      } else if (!loader->url().empty() && loader->url().rfind("ui://", 0) != 0) {
        add(object, clip);
      }
    }
  }

  void primitive(const ui::Object& owner, ui::Affine transform, const ui::Primitive& p, float alpha,
                 const std::optional<Box>& clip) {
    alpha *= p.alpha;
    if (alpha <= 0) return;
    // The turn is applied first, in the look's coordinates; `transform` is a copy, so the next
    // primitive starts unturned.
    if (p.rotation != 0) transform = transform * rotationAround(p.rotation, p.x + p.w / 2, p.y + p.h / 2);
    if (p.shape == ui::PrimitiveShape::Text) {
      if (p.text.empty() || p.color.a * alpha / 255 < kFaint) return;
      desktop::TextStyle style;
      style.font = p.font.empty() ? ui::defaultFont() : p.font;
      style.pixelSize = std::max(1, static_cast<int>(std::lround(p.size)));
      style.bold = p.bold;
      style.lineSpacing = 0;
      const desktop::TextSize size = fonts_.measure(p.text, style, static_cast<int>(std::floor(p.w)) + 1);
      const Box local =
          glyphs(aligned(size.width, size.height, p.x, p.y, p.w, p.h, p.align, p.verticalAlign), style);
      add(owner, transform, local, p.text, clip, style.pixelSize * verticalScale(transform));
      return;
    }
    const bool filled = p.fill && p.fill->a * alpha / 255 >= kFaint;  // faint fills hide nothing
    if (!filled) {
      if (p.shape == ui::PrimitiveShape::Rect && p.lineColor) outline(owner, transform, p, alpha, clip);
      return;
    }
    if (p.shape == ui::PrimitiveShape::Polygon) {
      // Without this the inverted start box would reach add(), whose corner search turns it the
      // right way round into a mark covering everything.
      if (p.points.empty()) return;
      Box local{1e9f, 1e9f, -1e9f, -1e9f};
      for (const ui::Point& point : p.points) {
        local = {std::min(local.left, point.x), std::min(local.top, point.y), std::max(local.right, point.x),
                 std::max(local.bottom, point.y)};
      }
      add(owner, transform, local, {}, clip);
      return;
    }
    add(owner, transform, {p.x, p.y, p.x + p.w, p.y + p.h}, {}, clip);
  }

  // The four sides of an unfilled frame, each as thick as its line.
  void outline(const ui::Object& owner, const ui::Affine& transform, const ui::Primitive& p, float alpha,
               const std::optional<Box>& clip) {
    if (p.lineColor->a * alpha / 255 < kFaint || p.lineWidth < 1) return;
    // The line straddles the edge: with x = 10 and a width of 4, the left side runs from 8 to 12.
    // Four thin marks leave the inside of the frame uncovered.
    const float half = p.lineWidth / 2;
    const float left = p.x - half, top = p.y - half, right = p.x + p.w + half, bottom = p.y + p.h + half;
    for (const Box& side : {Box{left, top, right, p.y + half}, Box{left, p.y + p.h - half, right, bottom},
                            Box{left, top, p.x + half, bottom}, Box{p.x + p.w - half, top, right, bottom}})
      add(owner, transform, side, {}, clip);
  }

  void textField(const ui::TextField& field, float alpha, const std::optional<Box>& clip) {
    const std::string text = field.text();
    if (text.empty() || field.color().a * alpha / 255 < kFaint) return;
    const ui::TextData& format = field.format();
    desktop::TextStyle style;
    style.font = field.fontName();
    style.pixelSize = std::max(1, static_cast<int>(std::lround(field.fontSize())));
    style.bold = format.bold;
    style.italic = format.italic;
    style.lineSpacing = format.lineSpacing;
    // Single lines and fields that grow both ways are measured with a wrap width of 0; others get
    // the whole part of their width plus one, so 100.4 gives 101.
    const bool wrap = !format.singleLine && format.autoSize != ui::TextAutoSize::Both;
    const int wrapWidth = wrap ? static_cast<int>(std::floor(field.width())) + 1 : 0;
    desktop::TextSize size = fonts_.measure(text, style, wrapWidth);
    if (format.autoSize == ui::TextAutoSize::Shrink) {
      // Steps down one pixel at a time and measures again, as wrapping may change with the size.
      // It stops at 4 even if the text still doesn't fit.
      while (style.pixelSize > 4 &&
             (size.width > field.width() + 0.5f || size.height > field.height() + 0.5f)) {
        --style.pixelSize;
        size = fonts_.measure(text, style, wrapWidth);
      }
    }
    const Box local = glyphs(aligned(size.width, size.height, 0, 0, field.width(), field.height(),
                                     format.align, format.verticalAlign),
                             style);
    add(field, field.rootTransform(), local, text, clip,
        style.pixelSize * verticalScale(field.rootTransform()));
  }

  // A block of lines without the room above and below the glyphs that every
  // line keeps: characters fill about their font size.
  Box glyphs(Box block, const desktop::TextStyle& style) {
    desktop::TextStyle line = style;
    line.lineSpacing = 0;
    // Half of what one line has beyond its font size: a 26 high line at size 20 gives 3, so two
    // lines from 0 to 52 become 3 to 49. The floor of 0 keeps the block from growing.
    const float leading = std::max(0.0f, (fonts_.measure("字", line).height - style.pixelSize) / 2.0f);
    block.top += leading;
    block.bottom -= leading;
    return block;
  }

  desktop::TextRenderer& fonts_;
  std::vector<Ink>& out_;
};

}  // namespace

Box Box::intersect(const Box& other) const {
  // Boxes that don't meet give a negative size, which empty() reports: 0 to 10 with 20 to 30
  // yields left 20, right 10.
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

bool Box::overlaps(const Box& other, float margin) const {
  const Box common = intersect(other);
  // Strict on both axes, so a shared strip exactly `margin` wide is no overlap, however long it
  // is.
  return common.width() > margin && common.height() > margin;
}

bool Box::within(const Box& outer, float tolerance) const {
  return left >= outer.left - tolerance && top >= outer.top - tolerance && right <= outer.right + tolerance &&
         bottom <= outer.bottom + tolerance;
}

Box boxOf(const ui::Object& object) {
  return boundsOf(object.rootTransform(), 0, 0, object.width(), object.height());
}

std::vector<Ink> collectInk(const ui::Object& top, desktop::TextRenderer& fonts) {
  std::vector<Ink> inks;
  // Starts with no clip: components above `top` dim the marks through chainAlpha but don't cut
  // them. The marks keep raw owner pointers, valid only while the tree lives.
  Collector(fonts, inks).object(top, std::nullopt);
  return inks;
}

Box boxIn(const Ink& ink, const ui::Object& space) {
  // Goes from the mark's own coordinates straight to those of `space` and boxes once. A 10 x 10
  // mark in a parent turned by 45 degrees stays 10 wide there, while its box on the root is about
  // 14.1.
  const ui::Affine toSpace = space.rootTransform().inverse() * ink.transform;
  return boundsOf(toSpace, ink.local.left, ink.local.top, ink.local.width(), ink.local.height());
}

bool isWithin(const ui::Object& object, const ui::Object& ancestor) {
  for (const ui::Object* at = &object; at != nullptr; at = at->container()) {
    if (at == &ancestor) return true;
  }
  return false;
}

std::string pathOf(const ui::Object& object, const ui::Object& top) {
  std::string path;
  for (const ui::Object* at = &object; at != nullptr && at != &top; at = at->container()) {
    // Built from the bottom up, so each name goes in front; an unnamed object shows its item name.
    path = "/" + (at->name().empty() ? at->itemName() : at->name()) + path;
  }
  // For `top` itself this is just its item name. An object outside `top` gets its whole container
  // chain behind that name, so check with isWithin first if it matters.
  return top.itemName() + path;
}

}  // namespace layout
