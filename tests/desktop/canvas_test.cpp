// The canvas's shape pictures: one quad per shape, rasterised once per look
// and output size, nothing drawn outside the output or the clip.
#include "desktop/canvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/temp_dir.h"
#include "pixels.h"
#include "software_canvas.h"

namespace desktop {
namespace {

using testing::pixelAt;

const ui::Color kRed{220, 40, 40, 255};
const ui::Color kBlue{40, 60, 220, 255};

// The base supplies the canvas, its renderer and the picture drawn into. Its frame() runs the
// given drawing as one frame and returns the quads that came of it, which the tests compare by
// texture, place and size.
class CanvasTest : public ::testing::Test, protected testing::SoftwareCanvas {
 protected:
  // The box is 40 by 30 in the canvas's units, so the size in pixels depends on the transform in
  // force. Only place and fill vary between calls; two shapes with the same fill have the same
  // look.
  static Shape rounded(float x, float y, ui::Color fill) {
    Shape shape;
    shape.box = {x, y, 40, 30};
    shape.fill = fill;
    shape.line = ui::Color{255, 255, 255, 255};
    shape.lineWidth = 2;
    shape.radius = 8;
    return shape;
  }
};

TEST_F(CanvasTest, AShapeIsOneQuadOfAPictureKeptForItsLookAndSize) {
  const auto first = frame([&] {
    canvas.shape(rounded(10, 10, kRed));
    canvas.shape(rounded(100, 10, kRed));  // same look elsewhere: same picture
    canvas.shape(rounded(10, 60, kBlue));
  });
  ASSERT_EQ(first.size(), 3u) << "fill and outline of a shape are one quad";
  EXPECT_EQ(first[0].texture, first[1].texture);
  EXPECT_NE(first[0].texture, first[2].texture);
  EXPECT_TRUE(first[0].copied) << "an upright shape is a plain copy";
  // The samples are the middles of the boxes: the first spans 10 to 50 across and 10 to 40 down,
  // the third 60 to 90 down. Row 11 is the second row of the first box, so the two-pixel line has
  // to lie inside the box's edge.
  EXPECT_NEAR(pixelAt(picture.get(), 30, 25).r, kRed.r, 2);
  EXPECT_NEAR(pixelAt(picture.get(), 30, 75).b, kBlue.b, 2);
  EXPECT_NEAR(pixelAt(picture.get(), 30, 11).g, 255, 2) << "the outline";

  const auto again = frame([&] { canvas.shape(rounded(10, 10, kRed)); });
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].texture, first[0].texture) << "drawn again from the kept picture";

  const auto larger = frame([&] {
    // Scaled by 2, the corner at 5,5 comes to 10,10 as before. Only the size differs from the
    // first shape, now 80 by 60 pixels.
    canvas.transform(Transform::scaling(2, 2));
    canvas.shape(rounded(5, 5, kRed));
  });
  ASSERT_EQ(larger.size(), 1u);
  EXPECT_NE(larger[0].texture, first[0].texture) << "another output size is another picture";
}

TEST_F(CanvasTest, NothingOutsideTheOutputOrTheClipIsDrawn) {
  const auto drawn = frame([&] {
    // The shapes to be left out lie further away than the two pixels of soft edge added around a
    // picture: this one ends at -20, and the one outside the clip starts at 60 where the clip ends
    // at 50.
    canvas.shape(rounded(-60, 10, kRed));   // left of the output
    canvas.shape(rounded(210, 10, kRed));   // right of it
    canvas.shape(rounded(80, 120, kBlue));  // below it
    canvas.shape(rounded(180, 80, kBlue));  // partly inside
    canvas.save();
    canvas.clip({0, 0, 50, 50});
    canvas.shape(rounded(60, 60, kRed));  // outside the clip
    canvas.restore();
  });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].copy.x, 178) << "the picture starts two pixels before the shape, for its soft edge";
}

TEST_F(CanvasTest, TextFarOutsideTheOutputIsNotRendered) {
  TextStyle style;
  style.pixelSize = 12;
  const auto drawn = frame([&] {
    canvas.text("far", style, {400, 10, 30, 20}, ui::VAlign::Top, false);   // right of the output
    canvas.text("near", style, {190, 10, 30, 20}, ui::VAlign::Top, false);  // runs into it
  });
  ASSERT_EQ(drawn.size(), 1u);
  // Unlike a shape's picture, this text's picture starts right at the left of its box, with no
  // margin.
  EXPECT_EQ(drawn[0].copy.x, 190);
}

TEST_F(CanvasTest, AnUprightPlainRectIsFilledWithoutAPicture) {
  Shape plain;
  plain.box = {20, 20, 50, 40};
  plain.fill = kBlue;
  const auto drawn = frame([&] { canvas.shape(plain); });
  ASSERT_EQ(drawn.size(), 1u);
  // No texture means a direct fill. It has no soft edge either: the width is exactly 50, column 20
  // has the full colour and column 19 none.
  EXPECT_EQ(drawn[0].texture, nullptr);
  EXPECT_EQ(drawn[0].copy.w, 50);
  EXPECT_NEAR(pixelAt(picture.get(), 20, 20).b, kBlue.b, 2);
  EXPECT_NEAR(pixelAt(picture.get(), 19, 20).b, 0, 2);
}

TEST_F(CanvasTest, ShapePicturesNotDrawnNowStayWithinWhatARoomNeeds) {
  constexpr std::size_t kRoom = 4u << 20;
  std::size_t largest = 0;
  for (std::uint8_t i = 0; i < 8; ++i) {
    frame([&] {
      // The scaling is set without save and restore, so the test relies on a frame starting with a
      // fresh transform: carried over, the second frame would draw at 400 times the size.
      canvas.transform(Transform::scaling(20, 20));  // pictures of about 2 MB each
      // A red value one higher is already another look, so the eight frames make eight pictures,
      // about 15 MB if all were kept.
      canvas.shape(rounded(0, 0, ui::Color{i, 100, 100, 255}));
    });
    largest = std::max(largest, canvas.keptBytes());
  }
  EXPECT_LE(largest, kRoom + (2u << 20)) << "the room's worth and the picture of the frame";
  // A picture has 800 by 600 pixels of four bytes, 1.92 million bytes and a little for the edge,
  // which is less than the 2 MiB asked here. The bound is passed only if more than one picture is
  // kept, so a canvas that keeps nothing beyond the frame fails.
  EXPECT_GT(largest, kRoom / 2);
  canvas.forgetPictures();
  EXPECT_EQ(canvas.keptBytes(), 0u);
}

TEST_F(CanvasTest, ATextIsRenderedOncePerLook) {
  TextStyle style;
  style.pixelSize = 12;
  // Draws one text in a frame of its own and returns its texture. The graying is undone by
  // restore, so it can't reach the next call, and at(0) throws if nothing was drawn.
  const auto draw = [&](std::string_view text, const TextStyle& s, bool grayed = false) {
    return frame([&] {
             canvas.save();
             canvas.setGrayed(grayed);
             canvas.text(text, s, {10, 10, 120, 20}, ui::VAlign::Top, false);
             canvas.restore();
           })
        .at(0)
        .texture;
  };
  SDL_Texture* first = draw("口罩 mask", style);
  EXPECT_EQ(draw("口罩 mask", style), first) << "drawn again from the kept picture";
  TextStyle red = style;
  red.color = kRed;
  TextStyle larger = style;
  larger.pixelSize = 14;
  TextStyle stroked = style;
  stroked.strokeColor = kBlue;
  stroked.strokeWidth = 1;
  TextStyle otherFont = style;
  otherFont.font = "DejaVu Sans";
  TextStyle spaced = style;
  spaced.lineSpacing = 8;
  // Each of these differs from the first text in one thing only, be it the case of a letter or the
  // line spacing. A part of the look left out when kept pictures are searched would return the
  // first texture here.
  for (SDL_Texture* other : {draw("口罩 Mask", style), draw("口罩 mask", red), draw("口罩 mask", larger),
                             draw("口罩 mask", stroked), draw("口罩 mask", style, true),
                             draw("口罩 mask", otherFont), draw("口罩 mask", spaced)}) {
    EXPECT_NE(other, first);
  }
  // This also backs the comparisons above: had the first picture been freed in between, its
  // address could have been given to another texture.
  EXPECT_EQ(draw("口罩 mask", style), first) << "kept beside the others";
}

TEST_F(CanvasTest, TextsDrawnInAnotherOrderOrChangedShowTheirOwnPictures) {
  TextStyle style;
  style.pixelSize = 12;
  TextStyle red = style;
  red.color = kRed;
  // Draws the texts in the given order, all in the same box, and returns their textures in that
  // order, so the position in the result is the position in the frame.
  const auto textures = [&](std::vector<std::pair<std::string_view, const TextStyle*>> texts) {
    std::vector<SDL_Texture*> drawn;
    for (const Canvas::DrawnQuad& q : frame([&] {
           for (const auto& [text, s] : texts) canvas.text(text, *s, {10, 10, 120, 20}, ui::VAlign::Top, false);
         }))
      drawn.push_back(q.texture);
    return drawn;
  };
  const std::vector<SDL_Texture*> first = textures({{"洗手", &style}, {"口罩", &style}});
  ASSERT_EQ(first.size(), 2u);
  ASSERT_NE(first[0], first[1]);
  // The same two texts change places. A picture found by its place in the frame, without comparing
  // text and style, would come back in the old order.
  EXPECT_EQ(textures({{"口罩", &style}, {"洗手", &style}}), (std::vector{first[1], first[0]})) << "swapped";
  // The second text differs only by a space at its end, which may show no difference on the screen
  // but still makes it another text.
  const std::vector<SDL_Texture*> changed = textures({{"洗手", &red}, {"口罩 ", &style}});
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_NE(changed[0], first[0]) << "another colour";
  EXPECT_NE(changed[1], first[1]) << "another text";
  EXPECT_EQ(textures({{"洗手", &style}, {"口罩", &style}}), first) << "the first pictures again";
}

// However its kept picture was freed, a text or shape drawn again is made anew and kept.
TEST_F(CanvasTest, APictureThatWasFreedIsMadeAnew) {
  TextStyle style;
  style.pixelSize = 12;
  const std::vector<std::pair<const char*, std::function<void()>>> draws = {
      {"a text", [&] { canvas.text("洗手", style, {10, 10, 120, 20}, ui::VAlign::Top, false); }},
      {"a shape", [&] { canvas.shape(rounded(10, 10, kRed)); }},
  };
  const std::vector<std::pair<const char*, std::function<void()>>> frees = {
      {"forgotten", [&] { canvas.forgetPictures(); }},
      {"not drawn for a while",
       [&] {
         // Frames that draw nothing let a kept picture grow old; 200 has to stay above the number
         // after which the canvas drops it.
         for (int i = 0; i < 200; ++i) frame([] {});
       }},
  };
  for (const auto& [what, draw] : draws) {
    for (const auto& [how, free] : frees) {
      // Starting from nothing makes the bytes counted below those of this one draw, not of the
      // pair before.
      canvas.forgetPictures();
      frame(draw);
      const std::size_t kept = canvas.keptBytes();
      ASSERT_GT(kept, 0u) << what << ", " << how;
      free();
      ASSERT_EQ(canvas.keptBytes(), 0u) << what << ", " << how;
      EXPECT_EQ(frame(draw).size(), 1u) << what << ", " << how;
      // The quad alone would also come from a picture made and thrown away at once; the equal byte
      // count shows that it was kept.
      EXPECT_EQ(canvas.keptBytes(), kept) << what << ", " << how << ": made and kept again";
    }
  }
}

// Each frame a shape is drawn in another way where the first frame drew the first one.
TEST_F(CanvasTest, AShapeDrawnAnotherWayShowsItsOwnPicture) {
  const auto first = frame([&] { canvas.shape(rounded(10, 10, kRed)); });
  ASSERT_EQ(first.size(), 1u);
  struct Case {
    const char* name;
    std::function<void()> draw;
    // Whether the texture must be the first shape's: a move keeps the picture, while another
    // colour, graying or size needs a new one.
    bool samePicture;
  };
  const std::vector<Case> cases = {
      {"another colour", [&] { canvas.shape(rounded(10, 10, kBlue)); }, false},
      {"grayed",
       [&] {
         canvas.setGrayed(true);
         canvas.shape(rounded(10, 10, kRed));
       },
       false},
      {"scaled",
       [&] {
         canvas.transform(Transform::scaling(2, 2));
         canvas.shape(rounded(5, 5, kRed));
       },
       false},
      {"moved", [&] { canvas.shape(rounded(60, 10, kRed)); }, true},
  };
  for (const Case& c : cases) {
    const auto drawn = frame([&] {
      // Without save and restore the graying or scaling of a case could still hold when the first
      // shape is drawn again below.
      canvas.save();
      c.draw();
      canvas.restore();
    });
    ASSERT_EQ(drawn.size(), 1u) << c.name;
    EXPECT_EQ(drawn[0].texture == first[0].texture, c.samePicture) << c.name;
    const auto again = frame([&] { canvas.shape(rounded(10, 10, kRed)); });
    ASSERT_EQ(again.size(), 1u) << c.name;
    // Compares the whole quad, not just its texture, so a place or size left over from the case
    // before is noticed too.
    EXPECT_EQ(again[0], first[0]) << c.name << ": the first shape again";
  }
  const auto moved = frame([&] { canvas.shape(rounded(60, 10, kRed)); });
  EXPECT_EQ(moved.at(0).copy.x, first[0].copy.x + 50) << "drawn where it is now";
}

TEST_F(CanvasTest, AnOpaquePictureAtFullAlphaReplacesThePixelsBelow) {
  testing_support::TempDir dir;
  const std::filesystem::path opaque = dir.path() / "opaque.png";
  const std::filesystem::path seeThrough = dir.path() / "see_through.png";
  SurfacePtr surface = makeArgbSurface(8, 8);
  // The first byte is the alpha: 0xFF is opaque, and the 0x80 of the second file is about half.
  // Both files have the same colour, so alpha is all that tells them apart.
  SDL_FillRect(surface.get(), nullptr, 0xFF2040A0u);
  ASSERT_EQ(IMG_SavePNG(surface.get(), opaque.string().c_str()), 0);
  SDL_FillRect(surface.get(), nullptr, 0x802040A0u);
  ASSERT_EQ(IMG_SavePNG(surface.get(), seeThrough.string().c_str()), 0);
  // Draws the file unstretched in a frame and asks the texture for its blend mode afterwards. SDL
  // keeps the mode with the texture, so if two draws share a kept picture, the mode has to be set
  // again when the alpha changes.
  const auto blendOf = [&](const std::filesystem::path& file, float alpha) {
    const auto drawn = frame([&] {
      canvas.save();
      canvas.multiplyAlpha(alpha);
      canvas.image(file, {10, 10, 8, 8});
      canvas.restore();
    });
    // Starts as a mode the tests never expect, so a failed query can't pass for a right answer.
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(drawn.at(0).texture, &mode);
    return mode;
  };
  // Copying without blending is right only if nothing below can show through, which takes both an
  // opaque file and full alpha. The other two lines each take away one of these.
  EXPECT_EQ(blendOf(opaque, 1), SDL_BLENDMODE_NONE);
  EXPECT_EQ(blendOf(opaque, 0.5f), SDL_BLENDMODE_BLEND);
  EXPECT_EQ(blendOf(seeThrough, 1), SDL_BLENDMODE_BLEND);
}

// What a quad is known to paint opaquely, it does: there the pixels are the
// same whatever lay below.
TEST_F(CanvasTest, AQuadPaintsWhatItKnowsAsOpaqueWithOpaquePixels) {
  testing_support::TempDir dir;
  const std::filesystem::path cornered = dir.path() / "cornered.png";
  SurfacePtr surface = makeArgbSurface(12, 12);
  SDL_FillRect(surface.get(), nullptr, 0xFF2040A0u);
  // Two opposite corners are cleared, so the opaque rectangle must keep away from both. Stretched
  // from 12 to 50 pixels, each covers a little over 8.
  for (const SDL_Rect corner : {SDL_Rect{0, 0, 2, 2}, SDL_Rect{10, 10, 2, 2}})
    SDL_FillRect(surface.get(), &corner, 0);
  ASSERT_EQ(IMG_SavePNG(surface.get(), cornered.string().c_str()), 0);
  struct Case {
    const char* what;
    std::function<void()> draw;
    bool knownOpaque;
  };
  const std::vector<Case> cases{
      {"a rounded shape inside its corners", [&] { canvas.shape(rounded(10, 10, kRed)); }, true},
      {"a picture with see-through corners, stretched",
       [&] {
         canvas.image(cornered, {10, 10, 50, 50});
       },
       true},
      {"a plain rect",
       [&] {
         canvas.shape({ShapeKind::Rect, {20, 20, 50, 40}, {}, kBlue, {}, 0, 0});
       },
       true},
      {"a plain rect in a clip",
       [&] {
         // The rect spans 20 to 70 across and 20 to 60 down, but the clip lets only 30 to 70 and
         // 30 to 60 through. An opaque part reaching outside the clip would show the background
         // there and fail below.
         canvas.clip({30, 30, 100, 100});
         canvas.shape({ShapeKind::Rect, {20, 20, 50, 40}, {}, kBlue, {}, 0, 0});
       },
       true},
      {"a see-through shape",
       [&] {
         canvas.multiplyAlpha(0.5f);
         canvas.shape(rounded(10, 10, kRed));
       },
       false},
      {"a see-through rect",
       [&] {
         canvas.shape({ShapeKind::Rect, {20, 20, 50, 40}, {}, ui::Color{40, 60, 220, 200}, {}, 0, 0});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears to the background, draws the case inside save and restore, and returns a copy of the
    // quads, which the next call empties. The clear itself adds no quad, as the count below shows.
    const auto drawOn = [&](ui::Color background) {
      quads.clear();
      canvas.resetTransform();
      canvas.clear(background);
      canvas.save();
      c.draw();
      canvas.restore();
      SDL_RenderPresent(renderer.get());
      canvas.endFrame();
      return quads;
    };
    const std::vector<Canvas::DrawnQuad> drawn = drawOn({0, 0, 0, 255});
    ASSERT_EQ(drawn.size(), 1u);
    const SDL_Rect opaque = drawn[0].opaque;
    // Asks only that some opaque part is known, not how large it is; the pixels then check that
    // the claim is not too large.
    EXPECT_EQ(opaque.w > 0 && opaque.h > 0, c.knownOpaque);
    if (!c.knownOpaque) continue;
    // The pixels on black must be read now, as the drawing on white goes into the same picture.
    std::vector<testing::Rgba> onBlack;
    for (int y = opaque.y; y < opaque.y + opaque.h; ++y)
      for (int x = opaque.x; x < opaque.x + opaque.w; ++x) onBlack.push_back(pixelAt(picture.get(), x, y));
    drawOn({255, 255, 255, 255});
    std::size_t i = 0;
    for (int y = opaque.y; y < opaque.y + opaque.h; ++y) {
      // i goes through the stored pixels in the order they were added, row by row, so both loops
      // must keep the same order.
      for (int x = opaque.x; x < opaque.x + opaque.w; ++x, ++i) {
        const testing::Rgba white = pixelAt(picture.get(), x, y);
        ASSERT_TRUE(white.r == onBlack[i].r && white.g == onBlack[i].g && white.b == onBlack[i].b)
            << x << "," << y;
      }
    }
  }
}

// What a quad is known to leave as it was, it does: a frame, drawn over anything, leaves what it
// frames. Redrawing an animation inside it, the frame is drawn only around that.
TEST_F(CanvasTest, AQuadLeavesWhatItKnowsAsClearAsItWas) {
  testing_support::TempDir dir;
  const std::filesystem::path framed = dir.path() / "frame.png";
  SurfacePtr surface = makeArgbSurface(16, 12);
  SDL_FillRect(surface.get(), nullptr, 0xFFE04040u);
  // The border is two pixels wide, which leaves a hole of 12 by 8 in the 16 by 12 picture.
  const SDL_Rect hole{2, 2, 12, 8};
  SDL_FillRect(surface.get(), &hole, 0);
  ASSERT_EQ(IMG_SavePNG(surface.get(), framed.string().c_str()), 0);
  Shape outline = rounded(20, 20, {0, 0, 0, 0});
  outline.box = {20, 20, 60, 40};
  outline.lineWidth = 3;
  struct Case {
    const char* what;
    std::function<void()> draw;
    // The outline's box of 60 by 40 less its radius of 8 on both sides gives 44 by 24. The
    // stretched frame is four times as large, its hole 48 by 32, and four pixels a side are
    // allowed for smoothing, hence 40 by 24. At its own size the hole counts in full.
    int leastWidth, leastHeight;  // of the part known to be clear; 0: none known
  };
  const std::vector<Case> cases{
      {"a rounded outline", [&] { canvas.shape(outline); }, 44, 24},
      {"a picture of a frame, stretched",
       [&] {
         canvas.image(framed, {10, 10, 64, 48});
       },
       40, 24},
      {"a picture of a frame, faded",
       [&] {
         canvas.multiplyAlpha(0.5f);
         canvas.image(framed, {10, 10, 16, 12});
       },
       12, 8},
      {"a filled rounded shape", [&] { canvas.shape(rounded(10, 10, kRed)); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two backgrounds are needed, since something dark painted in the hole would not show on
    // black, nor something white on white.
    for (const ui::Color background : {ui::Color{0, 0, 0, 255}, ui::Color{255, 255, 255, 255}}) {
      const std::vector<Canvas::DrawnQuad> drawn = frame([&] {
        canvas.clear(background);
        canvas.save();
        c.draw();
        canvas.restore();
      });
      ASSERT_EQ(drawn.size(), 1u);
      const SDL_Rect clear = drawn[0].clear;
      if (c.leastWidth == 0) {
        EXPECT_TRUE(clear.w <= 0 || clear.h <= 0);
        continue;
      }
      EXPECT_GE(clear.w, c.leastWidth);
      EXPECT_GE(clear.h, c.leastHeight);
      for (int y = clear.y; y < clear.y + clear.h; ++y) {
        for (int x = clear.x; x < clear.x + clear.w; ++x) {
          const testing::Rgba p = pixelAt(picture.get(), x, y);
          // Compared without tolerance: even a faint trace of the border, smeared inwards by
          // stretching, counts as painted.
          ASSERT_TRUE(p.r == background.r && p.g == background.g && p.b == background.b) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace desktop
