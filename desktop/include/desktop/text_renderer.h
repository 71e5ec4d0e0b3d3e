// Renders UTF-8 text into SDL surfaces with SDL_ttf: text runs with a face that
// shows Chinese, emoji runs with the colour emoji font scaled to the text size.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "desktop/font_resolver.h"
#include "desktop/sdl_handles.h"
#include "ui/format/basic_types.h"

namespace desktop {

struct TextStyle {
  std::string font;  // family name; empty: the default family
  int pixelSize = 24;
  ui::Color color{0, 0, 0, 255};
  bool bold = false;
  bool italic = false;
  float lineSpacing = 3;                // extra pixels between lines
  ui::HAlign align = ui::HAlign::Left;  // of the lines inside the block
  std::optional<ui::Color> strokeColor;
  int strokeWidth = 0;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

class TextRenderer {
 public:
  // Starts SDL_ttf; `defaultFont` is the family used for an empty style font.
  explicit TextRenderer(std::string defaultFont = {});
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void setDefaultFont(std::string family) { defaultFont_ = std::move(family); }
  const std::string& defaultFont() const { return defaultFont_; }
  FontResolver& resolver() { return resolver_; }

  // A new ARGB surface owned by the caller; lines break at '\n' and, when
  // `wrapWidth` > 0, by the Unicode line-breaking rules before a word that
  // would pass it; no last line holds one character alone where a better
  // break exists, and a text of one paragraph is then balanced over its lines
  // (fitLines). Null for empty text or when no font is available.
  SurfacePtr render(std::string_view text, const TextStyle& style, int wrapWidth = 0);
  TextSize measure(std::string_view text, const TextStyle& style, int wrapWidth = 0);
  // The lines render() draws, each with its trailing spaces.
  std::vector<std::string> wrapLines(std::string_view text, const TextStyle& style, int wrapWidth);
  // Code points of `text` that the face render() picks for them (the style's
  // text face, or the emoji face for emoji) cannot draw, each once; line
  // breaks, joiners and variation selectors are not drawn and never missing.
  std::vector<char32_t> missingGlyphs(std::string_view text, const TextStyle& style);

  bool hasTextFont();
  bool hasEmojiFont();

 private:
  struct Line {
    std::string text;
    int width = 0;
  };
  TTF_Font* textFont(const TextStyle& style);
  TTF_Font* emojiFont();
  int runWidth(std::string_view text, bool emoji, const TextStyle& style);
  int lineHeight(const TextStyle& style);
  std::vector<Line> layout(std::string_view text, const TextStyle& style, int wrapWidth);
  SurfacePtr renderLine(const std::string& text, const TextStyle& style);
  SurfacePtr renderBlock(std::string_view text, const TextStyle& style, int wrapWidth);

  bool ttfStarted_ = false;
  std::string defaultFont_;
  FontResolver resolver_;
  // (file, index, size, style) -> open font; text faces have size -1 (any:
  // they are set to each size in turn), the emoji font has size 0.
  std::map<std::tuple<std::string, int, int, int>, TTF_Font*> fonts_;
  std::map<TTF_Font*, int> sizes_;  // the size each text face is set to
};

}  // namespace desktop
