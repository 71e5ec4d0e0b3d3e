// Turned pictures: a picture drawn turned is copied from an upright picture
// made once for its turn, rounded so that no corner lands visibly away from
// the exact turn, and looking as the picture resampled at the exact turn does.
#include "desktop/turned_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "desktop/canvas.h"
#include "pixels.h"
#include "software_canvas.h"

namespace desktop {
namespace {

using testing::pixelAt;
using testing::Rgba;
using testing::unmatched;

// Where the picture's corners land when its centre is at `at`.
std::vector<SDL_FPoint> outputCorners(const TurnedFrame& frame, SDL_FPoint at) {
  std::vector<SDL_FPoint> corners;
  for (const SDL_FPoint& c : frame.corners)
    corners.push_back({at.x + frame.origin.x + c.x, at.y + frame.origin.y + c.y});
  return corners;
}

TEST(TurnTest, EveryCornerLandsWithinAFractionOfAPixelOfTheExactTurn) {
  const float maxDrift = std::sqrt(2.0f) / 2 / kTurnStepsPerPixel;
  for (const float degrees : {0.0f, 0.4f, 3.0f, 6.0f, 45.0f, 170.0f, -14.0f}) {
    for (const SDL_FPoint scale : {SDL_FPoint{1, 1}, SDL_FPoint{1.07f, 0.94f}, SDL_FPoint{0.53f, 0.5f}}) {
      const Transform t = Transform::translation(40.3f, 27.8f) * Transform::rotation(degrees) *
                          Transform::scaling(scale.x, scale.y);
      const SDL_FPoint exact[4] = {t.apply(0, 0), t.apply(90, 0), t.apply(90, 60), t.apply(0, 60)};
      const TurnedFrame frame = frameOf(turnOf(exact[0], exact[1], exact[3]));
      const std::vector<SDL_FPoint> drawn = outputCorners(frame, t.apply(45, 30));
      for (int i = 0; i < 4; ++i) {
        EXPECT_LE(std::hypot(drawn[i].x - exact[i].x, drawn[i].y - exact[i].y), maxDrift)
            << degrees << " degrees, corner " << i;
        EXPECT_GE(frame.corners[i].x, 0);
        EXPECT_GE(frame.corners[i].y, 0);
        EXPECT_LE(frame.corners[i].x, static_cast<float>(frame.width));
        EXPECT_LE(frame.corners[i].y, static_cast<float>(frame.height));
      }
    }
  }
}

TEST(TurnTest, NearlyEqualTurnsShareOnePictureAndAWobbleNeedsFew) {
  const auto turned = [](float degrees, float scale) {
    const Transform t = Transform::rotation(degrees) * Transform::scaling(scale, scale);
    return turnOf(t.apply(0, 0), t.apply(55, 0), t.apply(0, 55));
  };
  EXPECT_EQ(turned(3.0f, 1.0f), turned(3.05f, 1.001f));
  EXPECT_NE(turned(3.0f, 1.0f), turned(4.0f, 1.0f));
  // A 55-pixel picture wobbling from 0 to 6 degrees and 7 % larger.
  std::vector<Turn> seen;
  for (int step = 0; step <= 600; ++step) {
    const float s = static_cast<float>(step) / 600;
    const Turn turn = turned(6 * s, 1 + 0.07f * s);
    if (std::find(seen.begin(), seen.end(), turn) == seen.end()) seen.push_back(turn);
  }
  EXPECT_LE(seen.size(), 40u);
}

class TurnedPictureTest : public ::testing::Test, protected testing::SoftwareCanvas {
 protected:
  static Transform turnedAbout(float cx, float cy, float degrees) {
    return Transform::translation(cx, cy) * Transform::rotation(degrees) * Transform::translation(-cx, -cy);
  }
  static Shape star() {
    Shape shape;
    shape.kind = ShapeKind::Polygon;
    for (int i = 0; i < 16; ++i) {
      const double angle = i * 3.14159265 / 8, radius = i % 2 == 0 ? 40 : 28;
      shape.points.push_back({static_cast<float>(100 + radius * std::cos(angle)),
                              static_cast<float>(50 + radius * std::sin(angle))});
    }
    shape.fill = ui::Color{124, 194, 66, 255};
    shape.line = ui::Color{79, 138, 34, 255};
    shape.lineWidth = 3;
    return shape;
  }

  // Draws with `draw` upright, then turned about `centre` by each of `degrees`:
  // each turned drawing is one plain copy and looks as the upright picture does
  // resampled at the exact turn by SDL's triangle blitter (as it was drawn
  // before), moved by less than a pixel: every pixel of either has its like
  // within a pixel in the other, but for one in every 100 of those it paints.
  template <class Draw>
  void expectTurnedAsResampled(Draw draw, SDL_FPoint centre, std::initializer_list<float> degrees) {
    const auto upright = frame(draw);
    ASSERT_EQ(upright.size(), 1u);
    SDL_Texture* uprightPicture = upright[0].texture;
    const SDL_Rect at = upright[0].copy;
    const SDL_FRect box{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
                        static_cast<float>(at.h)};
    for (const float turn : degrees) {
      frame([&] {
        canvas.transform(turnedAbout(centre.x, centre.y, turn));
        canvas.texture(uprightPicture, box);
      });
      const SurfacePtr resampled(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      const auto turned = frame([&] {
        canvas.transform(turnedAbout(centre.x, centre.y, turn));
        draw();
      });
      ASSERT_EQ(turned.size(), 1u);
      EXPECT_TRUE(turned[0].copied) << turn << " degrees: copied with the plain blitter";
      const int painted = testing::census(resampled.get(), {0, 0, 200, 100}, Rgba{0, 0, 0, 255}).count;
      ASSERT_GT(painted, 500);
      EXPECT_LT(unmatched(picture.get(), resampled.get(), 40), painted / 100) << turn << " degrees";
      EXPECT_LT(unmatched(resampled.get(), picture.get(), 40), painted / 100) << turn << " degrees";
    }
  }
};

TEST_F(TurnedPictureTest, ATurnedShapeIsAPlainCopyThatLooksAsTheResampledPictureDoes) {
  // Drawn from its outline, the turned shape's edge is smooth where the resampled picture's is ragged.
  expectTurnedAsResampled([&] { canvas.shape(star()); }, {100.3f, 50.2f}, {3.0f, 6.0f, -14.0f, 90.0f});
}

TEST_F(TurnedPictureTest, ATurnedTextIsAPlainCopyOfItsPictureResampledOnce) {
  TextStyle style;
  style.pixelSize = 24;
  style.color = ui::Color{250, 250, 250, 255};
  expectTurnedAsResampled(
      [&] {
        canvas.text("病毒 virus", style, {70, 30, 80, 40}, ui::VAlign::Top, false);
      },
      {110, 50}, {3.0f, -14.0f});
}

TEST_F(TurnedPictureTest, ATurnSeenAgainIsDrawnFromItsKeptPicture) {
  const Shape shape = star();
  const auto draw = [&](float degrees, float alpha) {
    return frame([&] {
             canvas.multiplyAlpha(alpha);
             canvas.transform(turnedAbout(100, 50, degrees));
             canvas.shape(shape);
           })
        .at(0);
  };
  const Canvas::DrawnQuad first = draw(6, 1);
  const std::size_t kept = canvas.keptBytes();
  EXPECT_EQ(draw(6, 1).texture, first.texture);
  EXPECT_EQ(canvas.keptBytes(), kept);
  const Canvas::DrawnQuad faded = draw(6, 0.5f);
  EXPECT_EQ(faded.texture, first.texture) << "alpha is the copy's";
  EXPECT_EQ(faded.alpha, 128);
  EXPECT_NE(draw(12, 1).texture, first.texture);
}

TEST_F(TurnedPictureTest, TurnedPicturesNotDrawnNowStayWithinWhatARoomNeeds) {
  constexpr std::size_t kRoom = 4u << 20;  // of turned pictures
  constexpr std::size_t kUpright = 6u << 20;
  Shape shape = star();
  std::size_t largest = 0;
  Canvas::DrawnQuad last;
  for (std::uint8_t i = 0; i < 120; ++i) {
    shape.fill = ui::Color{i, 100, 100, 255};
    last = frame([&] {
             canvas.transform(turnedAbout(100, 50, 6) * Transform::scaling(1.2f, 1.2f));
             canvas.shape(shape);  // turned pictures of about 40 kB each
           }).at(0);
    largest = std::max(largest, canvas.keptBytes());
  }
  EXPECT_LE(largest, kRoom + kUpright + (1u << 20))
      << "the room's turns, and upright pictures of those resampled";
  EXPECT_GT(largest, kRoom / 2);
  EXPECT_FALSE(last.copied) << "a turn finding the budget full is resampled, not made anew each frame";
  canvas.forgetPictures();
  EXPECT_EQ(canvas.keptBytes(), 0u);
}

TEST_F(TurnedPictureTest, APictureTooLargeToKeepForEachTurnIsResampledEachFrame) {
  // 240 x 240 pixels turned: the turns of one wobble would fill the budget.
  const auto drawn = frame([&] {
    canvas.transform(turnedAbout(100, 50, 6) * Transform::scaling(2.8f, 2.8f));
    canvas.shape(star());
  });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FALSE(drawn[0].copied);
  EXPECT_NE(drawn[0].pixels, nullptr) << "the software renderer's pictures are resampled by the game";
  EXPECT_LT(canvas.keptBytes(), 600u << 10) << "only the upright picture and its pixels read back";
}

}  // namespace
}  // namespace desktop
