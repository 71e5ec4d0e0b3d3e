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

constexpr float kFaint = 0.25f;

Box boundsOf(const ui::Affine& transform, std::initializer_list<ui::Point> corners) {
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

Box boundsOf(const ui::Affine& transform, float x, float y, float w, float h) {
  return boundsOf(transform, {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}});
}

ui::Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

// A rotation by `degrees` around (cx, cy).
ui::Affine rotationAround(float degrees, float cx, float cy) {
  const float r = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(r), s = std::sin(r);
  return {c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy};
}

// Where a block of `w` x `h` lands in the box (x, y, bw, bh) by the alignments.
Box aligned(float w, float h, float x, float y, float bw, float bh, ui::HAlign align, ui::VAlign valign) {
  float left = x, top = y;
  if (align == ui::HAlign::Center) left = x + (bw - w) / 2;
  if (align == ui::HAlign::Right) left = x + bw - w;
  if (valign == ui::VAlign::Middle) top = y + (bh - h) / 2;
  if (valign == ui::VAlign::Bottom) top = y + bh - h;
  return {left, top, left + w, top + h};
}

bool hasWords(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = desktop::decodeUtf8(text, at);
    const bool latin = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    const bool han = (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
    const bool fullWidth = c >= 0xFF10 && c <= 0xFF5A;
    if (latin || han || fullWidth) return true;
  }
  return false;
}

float chainAlpha(const ui::Object& object) {
  float alpha = 1;
  for (const ui::Object* at = &object; at != nullptr; at = at->container()) alpha *= at->alpha();
  return alpha;
}

class Collector {
 public:
  Collector(desktop::TextRenderer& fonts, std::vector<Ink>& out) : fonts_(fonts), out_(out) {}

  void object(const ui::Object& object, std::optional<Box> clip) {
    if (object.isDisposed() || !object.isShown() || object.alpha() <= 0) return;
    if (dynamic_cast<const ui::Group*>(&object) != nullptr) return;  // its members are drawn as siblings
    content(object, clip);
    if (const auto* component = dynamic_cast<const ui::Component*>(&object)) {
      if (component->clipsChildren()) clip = clip ? clip->intersect(boxOf(object)) : boxOf(object);
      for (const auto& child : component->displayOrder()) {
        if (child) this->object(*child, clip);
      }
    }
  }

 private:
  void add(const ui::Object& owner, Box box, std::string text, const std::optional<Box>& clip) {
    if (clip) box = box.intersect(*clip);
    if (box.empty()) return;
    const bool words = hasWords(text);
    out_.push_back({box, &owner, std::move(text), words});
  }

  void content(const ui::Object& object, const std::optional<Box>& clip) {
    const float alpha = chainAlpha(object);
    if (const ui::LookData* look = object.look()) {
      ui::Affine transform = object.rootTransform();
      if (look->width > 0 && look->height > 0)
        transform = transform * scaling(object.width() / look->width, object.height() / look->height);
      for (const ui::Primitive& primitive : look->primitives)
        this->primitive(object, transform, primitive, alpha, clip);
    }
    if (const auto* graph = dynamic_cast<const ui::Graph*>(&object)) {
      const ui::GraphData& shape = graph->shape();
      if (shape.shape != ui::GraphShape::Empty && shape.fill.a * alpha / 255 >= kFaint)
        add(object, boxOf(object), {}, clip);
    }
    if (const auto* field = dynamic_cast<const ui::TextField*>(&object)) textField(*field, alpha, clip);
    if (const auto* loader = dynamic_cast<const ui::Loader*>(&object)) {
      if (loader->content()) {
        this->object(*loader->content(), clip);
      } else if (!loader->url().empty() && loader->url().rfind("ui://", 0) != 0) {
        add(object, boxOf(object), {}, clip);
      }
    }
  }

  void primitive(const ui::Object& owner, ui::Affine transform, const ui::Primitive& p, float alpha,
                 const std::optional<Box>& clip) {
    alpha *= p.alpha;
    if (alpha <= 0) return;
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
      add(owner, boundsOf(transform, local.left, local.top, local.width(), local.height()), p.text, clip);
      return;
    }
    if (!p.fill || p.fill->a * alpha / 255 < kFaint) return;  // bare outlines and faint fills hide nothing
    if (p.shape == ui::PrimitiveShape::Polygon) {
      if (p.points.empty()) return;
      Box local{1e9f, 1e9f, -1e9f, -1e9f};
      for (const ui::Point& point : p.points) {
        local = {std::min(local.left, point.x), std::min(local.top, point.y), std::max(local.right, point.x),
                 std::max(local.bottom, point.y)};
      }
      add(owner, boundsOf(transform, local.left, local.top, local.width(), local.height()), {}, clip);
      return;
    }
    add(owner, boundsOf(transform, p.x, p.y, p.w, p.h), {}, clip);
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
    const bool wrap = !format.singleLine && format.autoSize != ui::TextAutoSize::Both;
    const int wrapWidth = wrap ? static_cast<int>(std::floor(field.width())) + 1 : 0;
    desktop::TextSize size = fonts_.measure(text, style, wrapWidth);
    if (format.autoSize == ui::TextAutoSize::Shrink) {
      while (style.pixelSize > 4 &&
             (size.width > field.width() + 0.5f || size.height > field.height() + 0.5f)) {
        --style.pixelSize;
        size = fonts_.measure(text, style, wrapWidth);
      }
    }
    const Box local = glyphs(aligned(size.width, size.height, 0, 0, field.width(), field.height(),
                                     format.align, format.verticalAlign),
                             style);
    add(field, boundsOf(field.rootTransform(), local.left, local.top, local.width(), local.height()), text,
        clip);
  }

  // A block of lines without the room above and below the glyphs that every
  // line keeps: characters fill about their font size.
  Box glyphs(Box block, const desktop::TextStyle& style) {
    desktop::TextStyle line = style;
    line.lineSpacing = 0;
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
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

bool Box::overlaps(const Box& other, float margin) const {
  const Box common = intersect(other);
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
  Collector(fonts, inks).object(top, std::nullopt);
  return inks;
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
    path = "/" + (at->name().empty() ? at->itemName() : at->name()) + path;
  }
  return top.itemName() + path;
}

}  // namespace layout
