// Quads flattened into one picture look, blended over anything, as the quads
// drawn over it one by one; a turned look of several primitives on the
// software renderer is drawn as one such picture, kept from frame to frame.
#include "desktop/flattened_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "desktop/canvas.h"
#include "pixels.h"
#include "software_canvas.h"

namespace desktop {
namespace {

using testing::pixelAt;
using testing::Rgba;
using testing::unmatched;

int difference(const Rgba& a, const Rgba& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A software renderer drawing into its own 120 x 80 picture over `background`.
struct Output {
  explicit Output(SDL_Color background) {
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer.get());
  }
  SurfacePtr picture = makeArgbSurface(120, 80);
  RendererPtr renderer{SDL_CreateSoftwareRenderer(picture.get())};
};

// A picture of `width` x `height`: opaque `color` on the left half, half see-through on the right.
TexturePtr halfSeeThrough(SDL_Renderer* renderer, int width, int height, Uint32 color) {
  SurfacePtr surface = makeArgbSurface(width, height);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels[y * surface->pitch / 4 + x] = x < width / 2 ? (0xFF000000u | color) : (0x80000000u | color);
    }
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

DrawnQuad copyOf(SDL_Texture* texture, SDL_Rect at, Uint8 alpha = 255) {
  DrawnQuad quad;
  quad.texture = texture;
  quad.copied = true;
  quad.copy = at;
  quad.alpha = alpha;
  return quad;
}

struct Background {
  const char* name;
  SDL_Color color;
};
void PrintTo(const Background& background, std::ostream* out) { *out << background.name; }

class FlattenedOver : public ::testing::TestWithParam<Background> {};

TEST_P(FlattenedOver, LooksAsTheQuadsDrawnOneByOne) {
  const SDL_Color background = GetParam().color;
  Output oneByOne(background), flat(background);
  const auto quadsFor = [](SDL_Renderer* renderer, std::vector<TexturePtr>& textures) {
    textures.push_back(halfSeeThrough(renderer, 40, 30, 0xE03020));
    textures.push_back(halfSeeThrough(renderer, 20, 10, 0x2040E0));
    std::vector<DrawnQuad> quads;
    DrawnQuad fill;
    fill.copy = {5, 5, 70, 50};
    fill.fill = {30, 200, 60, 120};
    quads.push_back(fill);
    quads.push_back(copyOf(textures[0].get(), {20, 15, 40, 30}));
    quads.push_back(copyOf(textures[0].get(), {50, 30, 40, 30}, 128));
    DrawnQuad clipped = copyOf(textures[1].get(), {10, 40, 20, 10});
    clipped.clipped = true;
    clipped.clip = {15, 40, 30, 6};
    quads.push_back(clipped);
    quads.push_back(copyOf(textures[1].get(), {60, 5, 50, 25}));  // stretched
    DrawnQuad opaque = copyOf(textures[0].get(), {80, 50, 20, 30});
    opaque.blend = SDL_BLENDMODE_NONE;
    quads.push_back(opaque);
    return quads;
  };
  std::vector<TexturePtr> texturesA, texturesB;
  submitAll(oneByOne.renderer.get(), quadsFor(oneByOne.renderer.get(), texturesA), nullptr);
  SDL_RenderPresent(oneByOne.renderer.get());

  SDL_Rect bounds{0, 0, 0, 0};
  const SurfacePtr picture = flattened(flat.renderer.get(), quadsFor(flat.renderer.get(), texturesB), bounds);
  ASSERT_TRUE(picture);
  EXPECT_EQ(bounds.x, 5);
  EXPECT_EQ(bounds.y, 5);
  EXPECT_EQ(bounds.w, 105);
  EXPECT_EQ(bounds.h, 75);
  TexturePtr texture(SDL_CreateTextureFromSurface(flat.renderer.get(), picture.get()));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(flat.renderer.get(), texture.get(), nullptr, &bounds);
  SDL_RenderPresent(flat.renderer.get());
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      const Rgba a = pixelAt(oneByOne.picture.get(), x, y), b = pixelAt(flat.picture.get(), x, y);
      // The one-by-one blends round at each step; the flat picture once.
      ASSERT_LE(difference(a, b), 4) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, FlattenedOver,
                         ::testing::Values(Background{"grey", {90, 90, 90, 255}},
                                           Background{"white", {255, 255, 255, 255}},
                                           Background{"black", {0, 0, 0, 255}}),
                         [](const ::testing::TestParamInfo<Background>& info) { return info.param.name; });

TEST(Flattened, ATurnedQuadCannotBeFlattened) {
  Output output({0, 0, 0, 255});
  const TexturePtr texture = halfSeeThrough(output.renderer.get(), 10, 10, 0xFFFFFF);
  DrawnQuad turned;
  turned.texture = texture.get();
  turned.corners[0].position = {10, 10};
  turned.corners[1].position = {20, 12};
  turned.corners[2].position = {18, 22};
  turned.corners[3].position = {8, 20};
  SDL_Rect bounds{0, 0, 0, 0};
  EXPECT_FALSE(flattened(output.renderer.get(), {copyOf(texture.get(), {0, 0, 10, 10}), turned}, bounds));
}

class TurnedLookTest : public ::testing::Test, protected testing::SoftwareCanvas {
 protected:
  // A look of two primitives as the tree renderer draws it: a disc and a see-through highlight.
  ui::LookData look() const {
    ui::LookData data;
    data.width = 60;
    data.height = 60;
    data.primitives.resize(2);
    data.primitives[0].shape = ui::PrimitiveShape::Ellipse;
    data.primitives[0].fill = disc;
    data.primitives[1].shape = ui::PrimitiveShape::Rect;
    return data;
  }
  void drawPrimitives() {
    Shape shape;
    shape.kind = ShapeKind::Ellipse;
    shape.box = {70, 20, 60, 60};
    shape.fill = disc;
    canvas.shape(shape);
    shape.kind = ShapeKind::Rect;
    shape.box = {80, 30, 30, 14};
    shape.radius = 6;
    shape.fill = ui::Color{255, 255, 255, 110};
    canvas.shape(shape);
  }
  std::vector<Canvas::DrawnQuad> turnedFrame(bool asOne, float alpha = 1) {
    return frame([&] {
      canvas.multiplyAlpha(alpha);
      canvas.transform(Transform::translation(100, 50) * Transform::rotation(6) *
                       Transform::scaling(1.07f, 0.94f) * Transform::translation(-100, -50));
      const ui::LookData data = look();
      if (!asOne || !canvas.drawTurnedAsOne(data, ui::Color{255, 255, 255, 255}, [&] { drawPrimitives(); }))
        drawPrimitives();
    });
  }
  ui::Color disc{124, 194, 66, 255};
};

TEST_F(TurnedLookTest, IsOnePictureKeptFromFrameToFrameThatLooksAsItsPrimitivesDo) {
  const auto apart = turnedFrame(false);
  ASSERT_EQ(apart.size(), 2u);
  const SurfacePtr primitives(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const auto asOne = turnedFrame(true);
  ASSERT_EQ(asOne.size(), 1u);
  const int painted = testing::census(primitives.get(), {0, 0, 200, 100}, Rgba{0, 0, 0, 255}).count;
  EXPECT_GT(painted, 2000);
  // Every pixel has its like within a pixel, but for some at the edges: the primitives alone are
  // rasterised turned, the one picture is resampled from upright.
  EXPECT_LT(unmatched(picture.get(), primitives.get(), 40), painted / 25);
  EXPECT_LT(unmatched(primitives.get(), picture.get(), 40), painted / 25);
  EXPECT_EQ(turnedFrame(true).at(0).texture, asOne[0].texture);
  disc = ui::Color{200, 60, 60, 255};
  EXPECT_NE(turnedFrame(true).at(0).texture, asOne[0].texture) << "a changed look is a new picture";
}

TEST_F(TurnedLookTest, SeeThroughItIsDrawnPrimitiveByPrimitive) {
  // Its primitives show through each other where the look is see-through as a whole.
  EXPECT_EQ(turnedFrame(true, 0.5f).size(), 2u);
}

}  // namespace
}  // namespace desktop
