// Text and emoji rendering into surfaces with SDL_ttf.
#include "desktop/text_renderer.h"

#include <gtest/gtest.h>

#include "pixels.h"

namespace desktop {
namespace {

using testing::census;
using testing::Rgba;

// Renders and measures short texts with a real `TextRenderer` and checks sizes, ink and colours
// within ranges, since the exact pixels depend on the installed fonts. Tests of drawing first
// assert that a text or emoji face was found, then count the pixels that differ from this
// transparent background.
const Rgba kTransparent{0, 0, 0, 0};

TextStyle styleOf(int size, ui::Color color = {0, 0, 0, 255}) {
  TextStyle style;
  style.font = "Microsoft YaHei";  // not installed: mapped to a Chinese face
  style.pixelSize = size;
  style.color = color;
  return style;
}

TEST(TextRendererTest, DrawsChineseGlyphsInTheTextColour) {
  TextRenderer text;
  ASSERT_TRUE(text.hasTextFont());
  SurfacePtr surface = text.render("防护病毒", styleOf(32, {200, 30, 30, 255}));
  ASSERT_TRUE(surface);
  // Four full-width characters at 32 pixels, each allowed 28 to 36 pixels of advance: 112 to 144
  // in all.
  EXPECT_GE(surface->w, 4 * 28);
  EXPECT_LE(surface->w, 4 * 36);
  const auto found = census(surface.get(), {0, 0, surface->w, surface->h}, kTransparent);
  EXPECT_GT(found.count, 400);
  for (int band : found.hueBands) EXPECT_TRUE(band == 0 || band == 11) << band;  // red only
}

TEST(TextRendererTest, DrawsEmojiInColourAtTheTextSize) {
  TextRenderer text;
  ASSERT_TRUE(text.hasEmojiFont());
  SurfacePtr surface = text.render("😷🦠🧼🔑", styleOf(48));
  ASSERT_TRUE(surface);
  EXPECT_GE(surface->w, 4 * 40);
  EXPECT_LE(surface->w, 4 * 70);
  EXPECT_LE(surface->h, 80);
  const auto found = census(surface.get(), {0, 0, surface->w, surface->h}, kTransparent);
  EXPECT_GT(found.count, 2000);
  // The style's black has no hue, so several hue bands mean that the emoji kept their own colours.
  EXPECT_GE(found.hueBands.size(), 3u);
}

TEST(TextRendererTest, MixesEmojiAndTextOnOneLine) {
  TextRenderer text;
  const TextStyle style = styleOf(24);
  const TextSize both = text.measure("洗手🧼", style);
  const TextSize plain = text.measure("洗手", style);
  EXPECT_GT(both.width, plain.width + 15);
  // An emoji must not make the line taller than its text alone.
  EXPECT_EQ(both.height, plain.height);
  SurfacePtr surface = text.render("洗手🧼", style);
  ASSERT_TRUE(surface);
  EXPECT_NEAR(surface->w, both.width, 2);
}

TEST(TextRendererTest, WrapsAtTheWidthAndAtLineBreaks) {
  TextRenderer text;
  const TextStyle style = styleOf(20);
  const std::string sentence = "出门记得戴口罩回家记得洗手";
  const TextSize oneLine = text.measure(sentence, style);
  // Thirteen characters of about 20 pixels need some 260, and five fit in 100, hence three lines.
  // The sentence has no spaces, so it must break between characters.
  const TextSize wrapped = text.measure(sentence, style, 100);
  EXPECT_LE(wrapped.width, 100);
  EXPECT_GE(wrapped.height, 3 * oneLine.height);
  const TextSize twoLines = text.measure("第一行\n第二行", style);
  EXPECT_GT(twoLines.height, oneLine.height * 2 - 1);
  // A word of Latin letters stays whole.
  const TextSize words = text.measure("wash hands", style, text.measure("wash hands", style).width - 1);
  // One pixel too narrow for both words, so the break falls at the space and the wider word sets
  // the width.
  EXPECT_EQ(words.width, text.measure("hands", style).width);
}

// Line breaks, variation selectors and joiners count as drawn. A missing code point that occurs
// twice is listed once, in order of first appearance.
TEST(TextRendererTest, MissingGlyphsAreTheCodePointsNoChosenFaceDraws) {
  TextRenderer text;
  ASSERT_TRUE(text.hasTextFont());
  ASSERT_TRUE(text.hasEmojiFont());
  const TextStyle style = styleOf(24);
  EXPECT_TRUE(text.missingGlyphs("口罩 mask 75%，😷☁️👩‍👧\n", style).empty());
  // Private use code points: no installed face has them.
  EXPECT_EQ(text.missingGlyphs("洗\U000F0001手\U000F0001\U000F0002", style),
            (std::vector<char32_t>{0xF0001, 0xF0002}));
}

TEST(TextRendererTest, EmptyTextGivesNoSurface) {
  TextRenderer text;
  EXPECT_FALSE(text.render("", styleOf(20)));
  EXPECT_EQ(text.measure("", styleOf(20)).width, 0);
}

}  // namespace
}  // namespace desktop
