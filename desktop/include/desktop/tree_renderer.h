// Draws a UI tree on a Canvas: every shown object bottom to top (sorting order,
// then child order) with its transform, alpha and grayed state, and its look
// primitives, graph shape, text, loader content or movie clip frame. Children
// of the top object below its opaque cover (ui::opaqueCover) are not drawn,
// nor what a child draws under the opaque areas of the children above it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "desktop/canvas.h"
#include "ui/component.h"
#include "ui/graph.h"
#include "ui/group.h"
#include "ui/image.h"
#include "ui/loader.h"
#include "ui/object.h"
#include "ui/on_screen.h"
#include "ui/text_field.h"

namespace desktop {

class TreeRenderer {
 public:
  // Borrows the canvas for the renderer's life.
  explicit TreeRenderer(Canvas& canvas) : canvas_(canvas) {}

  // Folder that loader picture addresses (non-"ui://" URLs naming files) are read from.
  void setImageRoot(std::filesystem::path root) { imageRoot_ = std::move(root); }

  // Draws `top` and its subtree; `screen` maps the coordinates `top` lives in
  // (the root's) to output pixels.
  void draw(const ui::Object& top, const Transform& screen);
  // draw() with everything clipped to `viewport` (in the coordinates `top`
  // lives in): a letterboxed root leaves the bars around it untouched.
  void drawInViewport(const ui::Object& top, const Transform& screen, const SDL_FRect& viewport);

 private:
  // Draws the views (children) of the top object, from its opaque cover up.
  void drawViews(const ui::Component& top);
  // The object's transform, alpha, grayed state, content and clip; false
  // (and nothing done) when it draws nothing. restore() ends it.
  bool enter(const ui::Object& object);
  void drawObject(const ui::Object& object);
  // The whole output pixels inside `area` (in the current coordinates), when upright.
  std::optional<SDL_Rect> insideOutput(const ui::Area& area) const;
  void drawContent(const ui::Object& object);
  void drawLook(const ui::LookData& look, float width, float height, ui::Color tint);
  void drawPrimitive(const ui::Primitive& primitive, ui::Color tint);
  // The primitive's shape or text in the current state.
  void drawPrimitiveContent(const ui::Primitive& primitive, ui::Color tint);
  void drawGraph(const ui::Graph& graph);
  void drawTextField(const ui::TextField& field);
  void drawLoader(const ui::Loader& loader);
  // The largest font size up to the style's at which the text fits the box.
  int shrunkSize(const std::string& text, const TextStyle& style, float width, float height, bool wrap);

  Canvas& canvas_;
  std::filesystem::path imageRoot_;
  std::unordered_map<std::string, int> shrinkCache_;
  TextStyle textStyle_;  // the style of the text being drawn
};

// The style `field` is drawn with, before an autoSize "shrink" field is made to fit.
TextStyle textStyleOf(const ui::TextField& field);
// textStyleOf() into `style`, whose font string keeps its storage.
void setTextStyle(const ui::TextField& field, TextStyle& style);
// Whether `field` wraps its text at its width.
bool wraps(const ui::TextField& field);

// Converts between the toolkit's and the canvas's transform types.
Transform toTransform(const ui::Affine& affine);

}  // namespace desktop
