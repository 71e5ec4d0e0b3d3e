// Everything that decides the pixels of a rendered text, as the key of the
// picture a canvas keeps for it; looked up through views, so that drawing a
// kept text copies nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/format/basic_types.h"

namespace desktop {

// The text's style in output pixels, its wrap width and whether it is grayed.
struct TextPixels {
  int pixelSize = 0;
  ui::Color color{0, 0, 0, 255};
  bool bold = false;
  bool italic = false;
  ui::HAlign align = ui::HAlign::Left;
  long lineSpacing = 0;
  int wrapPixels = 0;
  bool stroked = false;
  ui::Color strokeColor{0, 0, 0, 0};
  int strokeWidth = 0;
  bool grayed = false;
  friend bool operator==(const TextPixels&, const TextPixels&) = default;
};

template <class String>
struct BasicTextLook {
  String text;
  String font;
  TextPixels pixels;
};
using TextLook = BasicTextLook<std::string>;
using TextLookView = BasicTextLook<std::string_view>;

struct TextLookHash {
  using is_transparent = void;
  std::size_t operator()(const TextLookView& look) const;
  std::size_t operator()(const TextLook& look) const {
    return (*this)(TextLookView{look.text, look.font, look.pixels});
  }
};

struct TextLookEqual {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return a.pixels == b.pixels && std::string_view(a.text) == std::string_view(b.text) &&
           std::string_view(a.font) == std::string_view(b.font);
  }
};

}  // namespace desktop
