/*
 * Lays out, measures and draws UTF-8 text with SDL_ttf, mixing a text font with a bitmap emoji
 * font. Text is cut at newlines, then into units a line may break between; the units are measured
 * and fitted into lines, and each line is drawn run by run and stacked into one surface. Measuring
 * and drawing share that layout step. Opened fonts stay cached until the renderer is destroyed,
 * and one open text face serves all sizes, so a font pointer keeps a style's size only until
 * textFont is asked for another size of the same face.
 */
#include "desktop/text_renderer.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/emoji_runs.h"
#include "desktop/line_fitting.h"
#include "desktop/utf8.h"
#include "engine/log.h"

namespace desktop {
namespace {

// The colour emoji font is a bitmap font with this one size.
constexpr int kEmojiBitmapSize = 109;
constexpr int kAnySize = -1;  // the size part of the key of a text face

int styleBits(const TextStyle& style) {
  return (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
}

SDL_Color sdlColor(const ui::Color& c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// Pieces a line may break between, by the Unicode line-breaking rules: each
// ends at a break opportunity and keeps its trailing spaces; an emoji run is
// never broken inside.
std::vector<std::string> breakUnits(std::string_view line) {
  // A static initialiser runs once, so the line-break tables are set up on the first call only.
  static const bool ready = (init_linebreak(), true);
  (void)ready;
  const std::vector<TextRun> runs = splitEmojiRuns(line);
  std::string text;  // the line with malformed bytes replaced, as the runs hold it
  for (const TextRun& run : runs) text += run.text;
  if (text.empty()) return {};
  std::vector<char> breaks(text.size());
  // Fills one entry per byte; a character of several bytes carries its result on its last byte, so
  // cutting after that byte never splits a character.
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), "zh", breaks.data());
  std::vector<std::string> units;
  std::size_t begin = 0;
  std::size_t runEnd = 0;
  for (const TextRun& run : runs) {
    runEnd += run.text.size();
    // For an emoji run only the last byte is looked at, which is what keeps the run whole.
    for (std::size_t i = run.emoji ? runEnd - 1 : runEnd - run.text.size(); i < runEnd; ++i) {
      // The last byte of the text closes a unit whatever its entry says, so no tail is lost: "ab
      // cd" gives "ab " and "cd".
      if (breaks[i] != LINEBREAK_ALLOWBREAK && i + 1 < text.size()) continue;
      units.push_back(text.substr(begin, i + 1 - begin));
      begin = i + 1;
    }
  }
  return units;
}

// Control characters, the zero-width joiner and variation selectors: no glyph of their own.
bool isInvisibleMark(char32_t cp) { return cp < 0x20 || cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F; }

// Scales a glyph drawn at kEmojiBitmapSize to the text's size: 136 pixels wide at pixelSize 32
// becomes 40. Neither side drops below one pixel.
SurfacePtr scaledEmoji(SDL_Surface* source, int pixelSize) {
  const double scale = static_cast<double>(pixelSize) / kEmojiBitmapSize;
  const int w = std::max(1, static_cast<int>(std::lround(source->w * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(source->h * scale)));
  SurfacePtr argb(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
  SurfacePtr out = makeArgbSurface(w, h);
  if (!argb || !out) return nullptr;
  // The linear stretch works on 32-bit surfaces of one format, hence the conversion above. If it
  // fails, a plain scaled blit takes over, with blending off so that alpha is copied as it is.
  if (SDL_SoftStretchLinear(argb.get(), nullptr, out.get(), nullptr) != 0) {
    SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(argb.get(), nullptr, out.get(), nullptr);
  }
  return out;
}

// Replaces the target's pixels, alpha included. Blending onto a transparent target would not keep
// the soft edges of glyphs exactly.
void copyInto(SDL_Surface* source, SDL_Surface* target, int x, int y) {
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Rect where{x, y, source->w, source->h};
  SDL_BlitSurface(source, nullptr, target, &where);
}

// Lets the target show through where the source is transparent; render needs this to lay the fill
// over the outline.
void blendInto(SDL_Surface* source, SDL_Surface* target, int x, int y) {
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_Rect where{x, y, source->w, source->h};
  SDL_BlitSurface(source, nullptr, target, &where);
}

}  // namespace

// A failed start is logged and not fatal: both font getters then return null, measure gives an
// empty size and render gives no surface.
TextRenderer::TextRenderer(std::string defaultFont) : defaultFont_(std::move(defaultFont)) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) engine::logWarning(std::string("fonts: SDL_ttf failed to start: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  // Fonts must be closed before TTF_Quit. A null entry stands for a face that could not be opened.
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::textFont(const TextStyle& style) {
  if (!ttfStarted_) return nullptr;
  const std::string& family = style.font.empty() ? defaultFont_ : style.font;
  // The regular face is looked up for bold text too, since only comparing the two shows whether
  // the bold one is a different face.
  const std::optional<FontFace> regular = resolver_.textFace(family, false);
  std::optional<FontFace> face = style.bold ? resolver_.textFace(family, true) : regular;
  if (!face) return nullptr;
  // Without a real bold face the regular one is emboldened.
  const bool realBold =
      style.bold && regular && (face->file != regular->file || face->index != regular->index);
  // A real bold face loses the bold bit, or SDL_ttf would embolden it a second time.
  const int bits = styleBits(style) & ~(realBold ? TTF_STYLE_BOLD : 0);
  const int size = std::max(1, style.pixelSize);
  // One open face per file and style, set to each size as it is asked for:
  // an open face costs far more memory than a change of size.
  const auto key = std::make_tuple(face->file, face->index, kAnySize, bits | (style.strokeWidth << 8));
  // The key's last part holds the style bits below bit 8 and the stroke width above them, so an
  // emboldened face with stroke 2 gets 1 | 512 = 513. Outlined and plain text thus use separate
  // open fonts.
  auto found = fonts_.find(key);
  if (found != fonts_.end()) {
    // Setting a size discards the glyphs SDL_ttf has cached, so it is done only when the size
    // changes.
    if (found->second != nullptr && sizes_[found->second] != size) {
      TTF_SetFontSize(found->second, size);
      sizes_[found->second] = size;
    }
    return found->second;
  }
  TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), size, face->index);
  if (font != nullptr) sizes_[font] = size;
  if (font == nullptr) {
    engine::logWarning("fonts: cannot open " + face->file + ": " + TTF_GetError());
  } else {
    TTF_SetFontStyle(font, bits);
    TTF_SetFontOutline(font, style.strokeWidth);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  // Failures are stored as well, so a broken file is tried and logged once per key, not on each
  // call.
  fonts_.emplace(key, font);
  return font;
}

TTF_Font* TextRenderer::emojiFont() {
  if (!ttfStarted_) return nullptr;
  const std::optional<FontFace> face = resolver_.emojiFace();
  if (!face) return nullptr;
  // The 0 in the size part differs from kAnySize, so a file that serves as both text and emoji
  // font gets two separate entries.
  const auto key = std::make_tuple(face->file, face->index, 0, 0);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), kEmojiBitmapSize, face->index);
  if (font == nullptr) engine::logWarning("fonts: cannot open " + face->file + ": " + TTF_GetError());
  fonts_.emplace(key, font);
  return font;
}

bool TextRenderer::hasTextFont() { return textFont(TextStyle{}) != nullptr; }
bool TextRenderer::hasEmojiFont() { return emojiFont() != nullptr; }

int TextRenderer::runWidth(std::string_view text, bool emoji, const TextStyle& style) {
  TTF_Font* font = emoji ? emojiFont() : textFont(style);
  if (font == nullptr) font = textFont(style);
  int w = 0;
  int h = 0;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  if (font == nullptr || TTF_SizeUTF8(font, copy.c_str(), &w, &h) != 0) return 0;
  if (emoji) w = static_cast<int>(std::lround(w * static_cast<double>(style.pixelSize) / kEmojiBitmapSize));
  return w;
}

int TextRenderer::lineHeight(const TextStyle& style) {
  TTF_Font* font = textFont(style);
  return font == nullptr ? style.pixelSize : TTF_FontHeight(font);
}

// Gives each paragraph its own lines, in order. A wrapWidth of 0 or less turns wrapping off,
// leaving one line per paragraph.
std::vector<TextRenderer::Line> TextRenderer::layout(std::string_view text, const TextStyle& style,
                                                     int wrapWidth) {
  std::vector<Line> lines;
  // A text of one paragraph is short: its lines may be balanced.
  const bool shortText = text.find('\n') == std::string_view::npos;
  std::size_t start = 0;
  // The <= lets a text that ends in a newline produce a last, empty paragraph: without wrapping,
  // "a\n" gives the lines "a" and "".
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    const std::vector<std::string> texts = breakUnits(paragraph);
    std::vector<BreakUnit> units;
    for (const std::string& unit : texts) {
      int width = 0;
      // A unit can hold both text and emoji, so each run is measured in its own font.
      for (const TextRun& run : splitEmojiRuns(unit)) width += runWidth(run.text, run.emoji, style);
      units.push_back(breakUnit(unit, width));
    }
    std::vector<std::size_t> starts{0};
    if (wrapWidth > 0) starts = fitLines(units, wrapWidth, shortText);
    // The end mark lets line l cover the units from starts[l] up to starts[l + 1]: with 5 units,
    // {0, 3} becomes {0, 3, 5}, so units 0 to 2 and 3 to 4.
    starts.push_back(units.size());
    for (std::size_t l = 0; l + 1 < starts.size(); ++l) {
      Line line;
      for (std::size_t i = starts[l]; i < starts[l + 1]; ++i) {
        line.text += texts[i];
        line.width += units[i].width;
      }
      lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  return lines;
}

// Draws the runs separately, then joins them left to right. Returns null when there is no font or
// nothing could be drawn.
SurfacePtr TextRenderer::renderLine(const std::string& text, const TextStyle& style) {
  TTF_Font* font = textFont(style);
  if (font == nullptr) return nullptr;
  std::vector<SurfacePtr> pieces;
  int width = 0;
  int height = TTF_FontHeight(font);
  for (const TextRun& run : splitEmojiRuns(text)) {
    SurfacePtr piece;
    // Without an emoji font the run is drawn with the text font, in the text's colour.
    TTF_Font* emoji = run.emoji ? emojiFont() : nullptr;
    if (emoji != nullptr) {
      SurfacePtr big(TTF_RenderUTF8_Blended(emoji, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
      if (big) piece = scaledEmoji(big.get(), style.pixelSize);
    } else {
      piece.reset(TTF_RenderUTF8_Blended(font, run.text.c_str(), sdlColor(style.color)));
    }
    // A run that fails to draw is left out and the rest of the line is kept.
    if (!piece) continue;
    width += piece->w;
    height = std::max(height, piece->h);
    pieces.push_back(std::move(piece));
  }
  if (pieces.empty() || width == 0) return nullptr;
  SurfacePtr line = makeArgbSurface(width, height);
  if (!line) return nullptr;
  int x = 0;
  for (const SurfacePtr& piece : pieces) {
    // Shorter pieces are centred in the line: one 32 high in a line of 40 starts at y = 4.
    copyInto(piece.get(), line.get(), x, (height - piece->h) / 2);
    x += piece->w;
  }
  return line;
}

TextSize TextRenderer::measure(std::string_view text, const TextStyle& style, int wrapWidth) {
  if (text.empty() || textFont(style) == nullptr) return {};
  const std::vector<Line> lines = layout(text, style, wrapWidth);
  TextSize size;
  for (const Line& line : lines) size.width = std::max(size.width, line.width);
  const int count = static_cast<int>(lines.size());
  // Spacing goes between lines only: 3 lines of height 20 with spacing 4 make 68.
  size.height = count * lineHeight(style) + (count - 1) * static_cast<int>(std::lround(style.lineSpacing));
  return size;
}

// The line ends are not part of the result, and malformed bytes come back replaced, so joining the
// lines need not restore the input.
std::vector<std::string> TextRenderer::wrapLines(std::string_view text, const TextStyle& style, int wrapWidth) {
  std::vector<std::string> lines;
  for (Line& line : layout(text, style, wrapWidth)) lines.push_back(std::move(line.text));
  return lines;
}

// Lists each character without a glyph once, in order of first appearance. With no font for a run,
// its visible characters all count as missing.
std::vector<char32_t> TextRenderer::missingGlyphs(std::string_view text, const TextStyle& style) {
  std::vector<char32_t> missing;
  TTF_Font* face = textFont(style);
  for (const TextRun& run : splitEmojiRuns(text)) {
    TTF_Font* font = run.emoji ? emojiFont() : face;
    for (std::size_t pos = 0; pos < run.text.size();) {
      // decodeUtf8 moves pos forward; the loop has no step of its own, and the continue below
      // relies on that.
      const char32_t cp = decodeUtf8(run.text, pos);
      if (isInvisibleMark(cp) || std::find(missing.begin(), missing.end(), cp) != missing.end()) continue;
      if (font == nullptr || TTF_GlyphIsProvided32(font, cp) == 0) missing.push_back(cp);
    }
  }
  return missing;
}

SurfacePtr TextRenderer::render(std::string_view text, const TextStyle& style, int wrapWidth) {
  if (!style.strokeColor || style.strokeWidth <= 0) {
    // A width without a colour, or a negative one, must not select an outlined font in textFont.
    TextStyle plain = style;
    plain.strokeWidth = 0;
    return renderBlock(text, plain, wrapWidth);
  }
  // The outline is the text drawn with an outlined font; the fill goes over it.
  TextStyle fill = style;
  fill.strokeColor.reset();
  fill.strokeWidth = 0;
  TextStyle outline = fill;
  outline.color = *style.strokeColor;
  outline.strokeWidth = style.strokeWidth;
  SurfacePtr top = renderBlock(text, fill, wrapWidth);
  SurfacePtr under = renderBlock(text, outline, wrapWidth);
  // If the outline cannot be drawn, the plain fill is still returned; without a fill the result is
  // null.
  if (!top || !under) return top;
  // Outlined glyphs extend strokeWidth further on every side, so the fill moves in by that much: a
  // stroke of 2 puts it at (2, 2).
  blendInto(top.get(), under.get(), style.strokeWidth, style.strokeWidth);
  return under;
}

SurfacePtr TextRenderer::renderBlock(std::string_view text, const TextStyle& style, int wrapWidth) {
  if (text.empty() || textFont(style) == nullptr) return nullptr;
  std::vector<SurfacePtr> rendered;
  int width = 0;
  int height = 0;
  const int spacing = static_cast<int>(std::lround(style.lineSpacing));
  const int emptyHeight = lineHeight(style);
  for (const Line& line : layout(text, style, wrapWidth)) {
    // A null entry keeps the place of an empty or undrawable line, which takes up emptyHeight in
    // both loops.
    SurfacePtr surface = line.text.empty() ? nullptr : renderLine(line.text, style);
    height += (rendered.empty() ? 0 : spacing) + (surface ? surface->h : emptyHeight);
    if (surface) width = std::max(width, surface->w);
    rendered.push_back(std::move(surface));
  }
  if (width == 0) return nullptr;
  SurfacePtr block = makeArgbSurface(width, height);
  if (!block) return nullptr;
  int y = 0;
  for (const SurfacePtr& line : rendered) {
    if (line) {
      int x = 0;
      // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when aligned right;
      // otherwise it stays at 0.
      if (style.align == ui::HAlign::Center) x = (width - line->w) / 2;
      if (style.align == ui::HAlign::Right) x = width - line->w;
      copyInto(line.get(), block.get(), x, y);
    }
    // These steps must match the sum that gave the block its height, or lines would be cut off.
    // The spacing added after the last line goes unused.
    y += (line ? line->h : emptyHeight) + spacing;
  }
  return block;
}

}  // namespace desktop
