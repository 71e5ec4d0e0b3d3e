// Image, Graph and TextField: objects that only keep what the renderer draws.
#include "ui/graph.h"
#include "ui/image.h"
#include "ui/text_field.h"

namespace ui {

namespace {
// Built on first use, so it also exists for callers that run during static initialisation.
std::string& defaultFontName() {
  static std::string name;
  return name;
}
}  // namespace

void setDefaultFont(std::string name) { defaultFontName() = std::move(name); }
const std::string& defaultFont() { return defaultFontName(); }

void Image::setColor(Color tint) {
  if (!isDisposed()) tint_ = tint;
}

void Graph::setShape(GraphData shape) {
  if (!isDisposed()) shape_ = std::move(shape);
}

void Graph::setColor(Color fill) {
  // Replaces the fill alone; the rest of the shape stays as setShape left it.
  if (!isDisposed()) shape_.fill = fill;
}

void TextField::setText(const std::string& text) {
  if (!isDisposed()) format_.text = text;
}

void TextField::setColor(Color color) {
  if (!isDisposed()) format_.color = color;
}

void TextField::setFontSize(float size) {
  if (!isDisposed()) format_.fontSize = size;
}

// Decided on each call, so a field without a font of its own follows later setDefaultFont calls.
// The reference is to the stored string, not a copy.
const std::string& TextField::fontName() const { return format_.font.empty() ? defaultFont() : format_.font; }

void TextField::setFormat(TextData format) {
  if (!isDisposed()) format_ = std::move(format);
}

}  // namespace ui
