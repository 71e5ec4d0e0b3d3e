// Turned quads resampled by the game, blended straight into the renderer's surface or
// through a scratch picture: each output pixel takes the picture's pixel under its
// centre, as much ink lands as with SDL's own triangles, nothing outside the clip
// changes, and a picture's pixels read back are its own.
#include "desktop/turned_resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>

#include "desktop/transform.h"
#include "pixels.h"

namespace desktop {
namespace {

using testing::pixelAt;
using testing::Rgba;

// Compares turned pictures resampled by the game with SDL's own drawing and with values computed
// from the source picture. A typical test uploads the source as a texture, reads its pixels back,
// hangs them on a quad and passes that quad to `submit` with a `TurnedResampler`; presenting then
// completes the output surface, whose pixels are checked. Parameterised tests run both ways of
// reaching the output, and the later ones cover clipping, drawing order, render targets and plain
// opaque copies. This constant is the side of the square output.
constexpr int kSize = 160;

// A software renderer drawing into its own picture, grey to start with.
struct Output {
  Output() {
    SDL_SetRenderDrawColor(renderer.get(), 90, 90, 90, 255);
    SDL_RenderClear(renderer.get());
  }
  // Declared before the renderer that draws into it, so it is created first and outlives that
  // renderer. Both exist by the time the constructor's body clears to grey.
  SurfacePtr picture = makeArgbSurface(kSize, kSize);
  RendererPtr renderer{SDL_CreateSoftwareRenderer(picture.get())};
};

// A 60 x 40 picture: a red disc with a soft, see-through rim, a blue bar and a clear corner.
SurfacePtr sourcePicture() {
  SurfacePtr surface = makeArgbSurface(60, 40);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      const double distance = std::hypot(x - 30.0, y - 20.0);
      Uint32 pixel = 0;
      if (distance < 16)
        pixel = 0xFFE03020u;
      else if (distance < 19)
        pixel = 0x80E03020u;
      // Written after the disc, so the bar wins where they meet in rows 34 and 35. It stops at x =
      // 50, which leaves the bottom right corner clear.
      if (y >= 34 && x < 50) pixel = 0xFF2040E0u;
      // The pitch counts bytes, and a pixel takes four.
      pixels[y * surface->pitch / 4 + x] = pixel;
    }
  }
  return surface;
}

// The quad the canvas makes for the picture's box (0, 0, 60, 40) drawn with `t`.
DrawnQuad turnedQuad(SDL_Texture* texture, const Transform& t, Uint8 alpha) {
  DrawnQuad quad;
  quad.texture = texture;
  const SDL_Color tint{255, 255, 255, alpha};
  // Corners run top left, top right, bottom right, bottom left, each with its texture coordinate
  // from 0 to 1. The quad's alpha travels in the corner colours.
  quad.corners[0] = {t.apply(0, 0), tint, {0, 0}};
  quad.corners[1] = {t.apply(60, 0), tint, {1, 0}};
  quad.corners[2] = {t.apply(60, 40), tint, {1, 1}};
  quad.corners[3] = {t.apply(0, 40), tint, {0, 1}};
  return quad;
}

// Largest difference of the three colour channels. Alpha is left out, so tests that care about it
// compare it separately.
int difference(const Rgba& a, const Rgba& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct TurnCase {
  // Part of the test's name, so letters, digits and underscores only.
  const char* name;
  Transform transform;
  Uint8 alpha;
};
void PrintTo(const TurnCase& turn, std::ostream* out) { *out << turn.name; }

// How the resampler reaches the output: knowing the surface it draws on, or not.
enum class Into { surface, scratch };

TurnedResampler resamplerOf(Output& output, Into into) {
  // Without a surface the resampler cannot blend in place and has to go through its scratch
  // picture.
  return TurnedResampler(output.renderer.get(), into == Into::surface ? output.picture.get() : nullptr);
}

std::string nameOf(Into into) { return into == Into::surface ? "into_its_surface" : "through_a_scratch"; }
void PrintTo(Into into, std::ostream* out) { *out << nameOf(into); }

// The output as drawn, blended over the grey.
Rgba over(const Rgba& source, int alpha, int grey) {
  // The picture's alpha and the quad's multiply. A rim pixel of alpha 128 drawn at alpha 128 gives
  // about 0.252, so its red 224 over grey 90 becomes 56.4 + 67.3, rounded to 124.
  const double a = source.a / 255.0 * alpha / 255.0;
  const auto mix = [&](int c) { return static_cast<int>(std::lround(c * a + grey * (1 - a))); };
  return {mix(source.r), mix(source.g), mix(source.b), 255};
}

class ResampledTurn : public ::testing::TestWithParam<std::tuple<TurnCase, Into>> {};

// Each output pixel has the picture's pixel under its centre (where that is not on the line
// between two of them), and as much ink lands as SDL's own triangles put down.
TEST_P(ResampledTurn, EachPixelHasThePicturesPixelUnderItsCentre) {
  const auto& [turn, into] = GetParam();
  const SurfacePtr source = sourcePicture();
  Output byTriangles, byResampler;
  TexturePtr trianglesTexture(SDL_CreateTextureFromSurface(byTriangles.renderer.get(), source.get()));
  SDL_SetTextureBlendMode(trianglesTexture.get(), SDL_BLENDMODE_BLEND);
  // With no resampler passed, the quad is drawn with SDL's triangles and serves as the reference
  // for the amount of ink.
  submit(byTriangles.renderer.get(), turnedQuad(trianglesTexture.get(), turn.transform, turn.alpha), nullptr);
  SDL_RenderPresent(byTriangles.renderer.get());

  TexturePtr texture(SDL_CreateTextureFromSurface(byResampler.renderer.get(), source.get()));
  const SurfacePtr pixels = readPixels(byResampler.renderer.get(), texture.get());
  ASSERT_TRUE(pixels);
  TurnedResampler resampler = resamplerOf(byResampler, into);
  DrawnQuad quad = turnedQuad(texture.get(), turn.transform, turn.alpha);
  // A plain pointer: `pixels` keeps ownership and has to live until the quad has been submitted.
  quad.pixels = pixels.get();
  submit(byResampler.renderer.get(), quad, &resampler);
  // SDL may hold drawing commands back in a queue; presenting carries them out, so the surface is
  // read after this.
  SDL_RenderPresent(byResampler.renderer.get());

  // Leads from the output back to the picture, which tells for each output pixel which source
  // pixel should be there.
  const Transform back = turn.transform.inverse();
  const Rgba grey{90, 90, 90, 255};
  int checked = 0;
  long long inkTriangles = 0, inkResampled = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Rgba drawn = pixelAt(byResampler.picture.get(), x, y);
      // Ink is the summed distance from the grey background. It is added up before the skip below,
      // so pixels on a border count here too.
      inkTriangles += difference(pixelAt(byTriangles.picture.get(), x, y), grey);
      inkResampled += difference(drawn, grey);
      const SDL_FPoint at = back.apply(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const double fromColumnEdge = std::fabs(at.x - std::round(at.x));
      const double fromRowEdge = std::fabs(at.y - std::round(at.y));
      // So close to a border between two source pixels, rounding may pick either one. In the
      // "mirrored" case column x maps back to (140.5 - (x + 0.5)) / 2, a whole number for even x,
      // so those columns are skipped.
      if (fromColumnEdge < 0.01 || fromRowEdge < 0.01) continue;
      const bool inside = at.x > 0 && at.x < 60 && at.y > 0 && at.y < 40;
      // The cast drops the fraction: 12.7 lies in column 12. Both coordinates are positive inside
      // the box, so this never rounds towards the wrong side.
      const Rgba expected =
          inside ? over(pixelAt(source.get(), static_cast<int>(at.x), static_cast<int>(at.y)), turn.alpha, 90)
                 : grey;
      // Two steps per channel leave room for integer rounding in the blend.
      ASSERT_LE(difference(drawn, expected), 2) << x << "," << y;
      checked += inside ? 1 : 0;
    }
  }
  // Keeps the test from passing because nearly all pixels were skipped or fell outside the
  // picture.
  EXPECT_GT(checked, 1000);
  EXPECT_NEAR(static_cast<double>(inkResampled), static_cast<double>(inkTriangles), 0.03 * inkTriangles);
}

// Four turns times two ways of reaching the output give eight tests. The negative scale of
// "mirrored" reverses the order in which the corners run round the quad.
INSTANTIATE_TEST_SUITE_P(
    Turns, ResampledTurn,
    ::testing::Combine(
        ::testing::Values(TurnCase{"wobble",
                                   Transform::translation(50.3f, 40.6f) * Transform::rotation(6) *
                                       Transform::scaling(1.07f, 0.94f),
                                   255},
                          TurnCase{"quarter",
                                   Transform::translation(120.2f, 20.1f) * Transform::rotation(90) *
                                       Transform::scaling(1.5f, 1.5f),
                                   255},
                          TurnCase{"mirrored",
                                   Transform::translation(140.5f, 30.2f) * Transform::scaling(-2.0f, 1.2f),
                                   255},
                          TurnCase{"steep_and_faded",
                                   Transform::translation(60.0f, 10.0f) * Transform::rotation(37) *
                                       Transform::scaling(1.3f, 2.1f),
                                   128}),
        ::testing::Values(Into::surface, Into::scratch)),
    [](const auto& info) {
      // For example "wobble_through_a_scratch".
      return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
    });

class ResampledInto : public ::testing::TestWithParam<Into> {};

TEST_P(ResampledInto, OnlyTheRenderersClip) {
  const SurfacePtr source = sourcePicture();
  Output output;
  TexturePtr texture(SDL_CreateTextureFromSurface(output.renderer.get(), source.get()));
  const SurfacePtr pixels = readPixels(output.renderer.get(), texture.get());
  TurnedResampler resampler = resamplerOf(output, GetParam());
  DrawnQuad quad =
      turnedQuad(texture.get(),
                 Transform::translation(30, 30) * Transform::rotation(10) * Transform::scaling(2, 2), 255);
  quad.pixels = pixels.get();
  const SDL_Rect clip{40, 40, 50, 30};
  // The clip is state of the renderer, not of the quad, so the resampler has to respect it when it
  // writes to the surface itself.
  SDL_RenderSetClipRect(output.renderer.get(), &clip);
  submit(output.renderer.get(), quad, &resampler);
  SDL_RenderPresent(output.renderer.get());
  int inside = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const SDL_Point p{x, y};
      // Exactly the background's grey counts as untouched.
      const bool grey = difference(pixelAt(output.picture.get(), x, y), Rgba{90, 90, 90, 255}) == 0;
      if (SDL_PointInRect(&p, &clip)) {
        inside += grey ? 0 : 1;
      } else {
        ASSERT_TRUE(grey) << x << "," << y;
      }
    }
  }
  // The clip holds 50 x 30 = 1500 pixels; a third of them must change, or drawing nothing at all
  // would pass.
  EXPECT_GT(inside, 500);
}

// Blending into the surface itself, what SDL was given before lands first and what it is given
// after lands over it.
TEST(TurnedResampler, BlendingIntoItsSurfaceKeepsTheOrderOfWhatSdlDraws) {
  const SurfacePtr source = sourcePicture();
  Output output;
  TexturePtr texture(SDL_CreateTextureFromSurface(output.renderer.get(), source.get()));
  const SurfacePtr pixels = readPixels(output.renderer.get(), texture.get());
  TurnedResampler resampler = resamplerOf(output, Into::surface);
  DrawnQuad quad = turnedQuad(texture.get(), Transform::translation(40, 30) * Transform::rotation(8), 255);
  quad.pixels = pixels.get();
  SDL_Renderer* renderer = output.renderer.get();
  SDL_SetRenderDrawColor(renderer, 0, 200, 0, 255);
  const SDL_Rect under{0, 0, kSize, kSize}, above{60, 40, 10, 10};
  // This fill may still wait in SDL's queue when the quad arrives. It has to reach the surface
  // before the resampler blends there, or it would later paint over the picture.
  SDL_RenderFillRect(renderer, &under);
  submit(renderer, quad, &resampler);
  SDL_SetRenderDrawColor(renderer, 255, 255, 0, 255);
  SDL_RenderFillRect(renderer, &above);
  SDL_RenderPresent(renderer);
  EXPECT_EQ(difference(pixelAt(output.picture.get(), 5, 150), Rgba{0, 200, 0, 255}), 0) << "under, bare";
  // This point also lies on the disc, so yellow here means that the later fill covers the picture.
  EXPECT_EQ(difference(pixelAt(output.picture.get(), 65, 45), Rgba{255, 255, 0, 255}), 0) << "above";
  // The pixel's centre maps back to about (35, 18) in the picture, within the opaque part of the
  // disc around (30, 20).
  EXPECT_EQ(difference(pixelAt(output.picture.get(), 72, 52), Rgba{0xE0, 0x30, 0x20, 255}), 0) << "the disc";
}

// A render target is not the surface: drawn into one, the picture goes through the scratch.
TEST(TurnedResampler, IntoARenderTargetItDrawsThere) {
  const SurfacePtr source = sourcePicture();
  Output output;
  SDL_Renderer* renderer = output.renderer.get();
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, source.get()));
  const SurfacePtr pixels = readPixels(renderer, texture.get());
  // The resampler is given the surface, yet must notice that the renderer's current target is
  // another one.
  TurnedResampler resampler = resamplerOf(output, Into::surface);
  TexturePtr target(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSize, kSize));
  SDL_SetRenderTarget(renderer, target.get());
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  DrawnQuad quad = turnedQuad(texture.get(), Transform::translation(40, 30) * Transform::rotation(8), 255);
  quad.pixels = pixels.get();
  submit(renderer, quad, &resampler);
  SurfacePtr drawn = makeArgbSurface(kSize, kSize);
  // Reads from the current target, so it comes before the switch back to the surface.
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn->pixels, drawn->pitch);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderPresent(renderer);
  EXPECT_EQ(difference(pixelAt(drawn.get(), 72, 52), Rgba{0xE0, 0x30, 0x20, 255}), 0) << "in the target";
  // Still the grey from `Output`'s constructor.
  EXPECT_EQ(difference(pixelAt(output.picture.get(), 72, 52), Rgba{90, 90, 90, 255}), 0)
      << "not on the surface";
}

// An opaque cover copied from its streaming texture's pixels lands as SDL's own copy of it does,
// inside the clip and the output; a stretched one is left to SDL.
TEST(TurnedResampler, CopiesAnOpaqueCoverAsSdlCopiesIt) {
  const SurfacePtr source = sourcePicture();
  Output bySdl, byCopy;
  TexturePtr sdlTexture(SDL_CreateTextureFromSurface(bySdl.renderer.get(), source.get()));
  TexturePtr streaming(SDL_CreateTexture(byCopy.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, 60, 40));
  ASSERT_EQ(SDL_UpdateTexture(streaming.get(), nullptr, source->pixels, source->pitch), 0);
  TurnedResampler resampler = resamplerOf(byCopy, Into::surface);
  const SDL_Rect clip{0, 5, 120, 30};
  // The first place hangs 7 pixels over the left edge and is cut by the clip to rows 5 to 34. The
  // second lies wholly outside the clip and runs past the right edge: nothing is to be drawn, yet
  // the copy still counts as done.
  for (const SDL_Rect at : {SDL_Rect{-7, 3, 60, 40}, SDL_Rect{130, 120, 60, 40}}) {
    DrawnQuad quad;
    quad.texture = sdlTexture.get();
    quad.copied = true;
    quad.copy = at;
    // Without blending the source's alpha is written as it is, which is why the comparison at the
    // end includes alpha.
    quad.blend = SDL_BLENDMODE_NONE;
    SDL_RenderSetClipRect(bySdl.renderer.get(), &clip);
    submit(bySdl.renderer.get(), quad, nullptr);
    // A texture belongs to the renderer that made it, so the quad changes texture between the two
    // outputs.
    quad.texture = streaming.get();
    SDL_RenderSetClipRect(byCopy.renderer.get(), &clip);
    EXPECT_TRUE(resampler.copyOpaque(quad));
  }
  DrawnQuad stretched;
  stretched.texture = streaming.get();
  stretched.copied = true;
  // The 60 x 40 picture at 90 x 60 would need scaling, so the call returns false.
  stretched.copy = {10, 10, 90, 60};
  EXPECT_FALSE(resampler.copyOpaque(stretched));
  SDL_RenderPresent(bySdl.renderer.get());
  SDL_RenderPresent(byCopy.renderer.get());
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Rgba a = pixelAt(bySdl.picture.get(), x, y), b = pixelAt(byCopy.picture.get(), x, y);
      ASSERT_TRUE(difference(a, b) == 0 && a.a == b.a) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DrawsInside, ResampledInto, ::testing::Values(Into::surface, Into::scratch),
                         [](const auto& info) { return nameOf(info.param); });

TEST(TurnedResampler, APicturesPixelsReadBackAreItsOwnAlphaAndAll) {
  const SurfacePtr source = sourcePicture();
  Output output;
  TexturePtr texture(SDL_CreateTextureFromSurface(output.renderer.get(), source.get()));
  const SurfacePtr pixels = readPixels(output.renderer.get(), texture.get());
  ASSERT_TRUE(pixels);
  ASSERT_EQ(pixels->w, 60);
  ASSERT_EQ(pixels->h, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      const Rgba a = pixelAt(source.get(), x, y), b = pixelAt(pixels.get(), x, y);
      ASSERT_EQ(a.a, b.a) << x << "," << y;
      // The colour of a fully clear pixel is never seen, so it may differ.
      if (a.a > 0) {
        ASSERT_EQ(difference(a, b), 0) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace desktop
