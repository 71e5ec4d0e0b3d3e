/*
 * Composes a list of quads on the CPU into one ARGB surface. A first pass rejects quads it cannot
 * reproduce and gathers the bounding box; a second paints them in list order, later ones over
 * earlier ones.
 */
#include "desktop/flattened_picture.h"

#include <algorithm>

#include "desktop/turned_resampler.h"

namespace desktop {
namespace {

struct Argb {
  float a, r, g, b;  // straight alpha, 0..1
};

Argb unpacked(Uint32 pixel) {
  return {static_cast<float>(pixel >> 24) / 255, static_cast<float>((pixel >> 16) & 0xFF) / 255,
          static_cast<float>((pixel >> 8) & 0xFF) / 255, static_cast<float>(pixel & 0xFF) / 255};
}

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, not 127.
Uint32 packed(const Argb& c) {
  const auto byte = [](float v) { return static_cast<Uint32>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  return (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// `source` over `below`, both with straight alpha.
Argb over(const Argb& source, const Argb& below) {
  // Half-opaque white over opaque black gives a = 0.5 + 1 * 0.5 = 1 and each colour 0.5. The test
  // below avoids dividing by zero when both are transparent.
  const float a = source.a + below.a * (1 - source.a);
  if (a <= 0) return {0, 0, 0, 0};
  const auto mix = [&](float s, float d) { return (s * source.a + d * below.a * (1 - source.a)) / a; };
  return {a, mix(source.r, below.r), mix(source.g, below.g), mix(source.b, below.b)};
}

bool flat(const DrawnQuad& q) {
  return q.texture == nullptr ||
         (q.copied && (q.blend == SDL_BLENDMODE_BLEND || q.blend == SDL_BLENDMODE_NONE));
}

}  // namespace

// Null means a quad was not flat, nothing was covered, or a surface or texture read failed; bounds
// may already be filled then. On success, the picture's top left pixel belongs at bounds.x,
// bounds.y.
SurfacePtr flattened(SDL_Renderer* renderer, const std::vector<DrawnQuad>& quads, SDL_Rect& bounds) {
  bounds = {0, 0, 0, 0};
  for (const DrawnQuad& q : quads) {
    if (!flat(q)) return nullptr;
    const SDL_Rect covered = coveredPixels(q);
    if (covered.w <= 0 || covered.h <= 0) continue;
    if (bounds.w <= 0) {
      bounds = covered;
    } else {
      SDL_UnionRect(&bounds, &covered, &bounds);
    }
  }
  if (bounds.w <= 0 || bounds.h <= 0) return nullptr;
  SurfacePtr picture = makeArgbSurface(bounds.w, bounds.h);
  if (!picture) return nullptr;
  auto* out = static_cast<Uint32*>(picture->pixels);
  // Pitch counts bytes, while the indexing below counts four-byte pixels.
  const int outPitch = picture->pitch / 4;
  for (const DrawnQuad& q : quads) {
    const SDL_Rect covered = coveredPixels(q);
    if (covered.w <= 0 || covered.h <= 0) continue;
    SurfacePtr pixels;
    if (q.texture != nullptr) {
      pixels = readPixels(renderer, q.texture);
      if (!pixels) return nullptr;
    }
    const float alpha = static_cast<float>(q.texture != nullptr ? q.alpha : 255) / 255;
    for (int y = covered.y; y < covered.y + covered.h; ++y) {
      for (int x = covered.x; x < covered.x + covered.w; ++x) {
        Argb source{};
        if (pixels) {
          // A stretched copy takes the pixel under each output pixel, as SDL's copy does.
          const int column = (x - q.copy.x) * pixels->w / q.copy.w,
                    row = (y - q.copy.y) * pixels->h / q.copy.h;
          // Offsets are taken from the full copy rectangle, so a clip crops the image without
          // shifting it. With a texture 2 wide copied to 6, offset 3 reads column 3 * 2 / 6 = 1.
          source = unpacked(static_cast<const Uint32*>(pixels->pixels)[row * (pixels->pitch / 4) + column]);
          // A copy without blending replaces the pixels below, alpha and all.
          if (q.blend == SDL_BLENDMODE_NONE) source.a = 1;
        } else {
          source = unpacked((Uint32{q.fill.a} << 24) | (Uint32{q.fill.r} << 16) | (Uint32{q.fill.g} << 8) |
                            q.fill.b);
        }
        // A fill's own alpha is already in its colour, so its factor is 1.
        source.a *= alpha;
        Uint32& target = out[(y - bounds.y) * outPitch + (x - bounds.x)];
        target = packed(over(source, unpacked(target)));
      }
    }
  }
  return picture;
}

}  // namespace desktop
