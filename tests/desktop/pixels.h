// Pixel reading helpers for the desktop tests.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

namespace desktop::testing {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

inline Rgba pixelAt(SDL_Surface* surface, int x, int y) {
  Uint32 value = 0;
  SDL_LockSurface(surface);
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_UnlockSurface(surface);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// Saturation 0..1 (HSV).
inline double saturation(const Rgba& p) {
  const int hi = std::max({p.r, p.g, p.b});
  const int lo = std::min({p.r, p.g, p.b});
  return hi == 0 ? 0.0 : static_cast<double>(hi - lo) / hi;
}

// Hue in degrees 0..360 (HSV); 0 for grays.
inline double hue(const Rgba& p) {
  const double r = p.r / 255.0, g = p.g / 255.0, b = p.b / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  if (hi == lo) return 0;
  double h = 0;
  if (hi == r)
    h = 60 * std::fmod((g - b) / (hi - lo), 6.0);
  else if (hi == g)
    h = 60 * ((b - r) / (hi - lo) + 2);
  else
    h = 60 * ((r - g) / (hi - lo) + 4);
  return h < 0 ? h + 360 : h;
}

struct Census {
  int count = 0;           // pixels that pass the test
  std::set<int> hueBands;  // 30-degree hue bands of saturated, opaque pixels
};

// Counts pixels in the box that differ from `background` (by any channel more
// than `tolerance`) and notes the hues of the strongly coloured ones.
inline Census census(SDL_Surface* surface, const SDL_Rect& box, const Rgba& background, int tolerance = 40) {
  Census result;
  for (int y = std::max(0, box.y); y < std::min(surface->h, box.y + box.h); ++y) {
    for (int x = std::max(0, box.x); x < std::min(surface->w, box.x + box.w); ++x) {
      const Rgba p = pixelAt(surface, x, y);
      const bool differs =
          std::abs(p.r - background.r) > tolerance || std::abs(p.g - background.g) > tolerance ||
          std::abs(p.b - background.b) > tolerance || std::abs(p.a - background.a) > tolerance;
      if (!differs) continue;
      ++result.count;
      if (p.a > 200 && saturation(p) > 0.5 && std::max({p.r, p.g, p.b}) > 80) {
        result.hueBands.insert(static_cast<int>(hue(p)) / 30);
      }
    }
  }
  return result;
}

}  // namespace desktop::testing
