// What a UI tree puts on the screen, as boxes in the root's coordinates: every
// shape, text, graph and picture that the renderer draws, in paint order, so
// layout rules can ask what lies where and what is drawn above what.
#pragma once

#include <string>
#include <vector>

#include "desktop/text_renderer.h"
#include "ui/geometry.h"
#include "ui/object.h"

namespace layout {

struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;

  float width() const { return right - left; }
  float height() const { return bottom - top; }
  bool empty() const { return width() <= 0 || height() <= 0; }
  Box intersect(const Box& other) const;
  // Shares more than `margin` in both directions.
  bool overlaps(const Box& other, float margin = 2.0f) const;
  // Stays within `outer`, give or take `tolerance`.
  bool within(const Box& outer, float tolerance = 1.0f) const;
};

// One mark on the screen.
struct Ink {
  Box box;                            // what shows, cut where a component clips its children
  const ui::Object* owner = nullptr;  // the object whose picture or text drew it
  std::string text;                   // the text drawn; empty for shapes and pictures
  bool words = false;                 // the text has letters or digits to read (not only emoji and signs)
  float pixelSize = 0;                // a text's font size on the root
  Box whole;                          // the mark before any cut
  ui::Affine transform;               // from the mark's own coordinates to the root's
  Box local;                          // the mark in its own coordinates
  Box tag;                            // a text's name tag, the box it sits on, or else the text itself
};

// The object's own rectangle in the root's coordinates (its bounding box when rotated).
Box boxOf(const ui::Object& object);

// Every mark of `top` and its shown subtree, bottom to top, clipped where a
// component clips its children. Texts are measured with `fonts`; faint shapes
// (less than a quarter opaque) count as no mark, the frame of an unfilled box as its four sides.
std::vector<Ink> collectInk(const ui::Object& top, desktop::TextRenderer& fonts);

// The whole of `ink` in the coordinates of `space`: as the mark stands in what
// moves, turns or scales it there.
Box boxIn(const Ink& ink, const ui::Object& space);

// Whether `object` is `ancestor` or lies in its subtree (through loaders too).
bool isWithin(const ui::Object& object, const ui::Object& ancestor);

// "Item/child/grandchild" from `top` (shown by its item name) down to `object`.
std::string pathOf(const ui::Object& object, const ui::Object& top);

}  // namespace layout
