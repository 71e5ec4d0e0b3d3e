// Pixel reading helpers for the desktop tests.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "desktop/sdl_handles.h"
#include "ui/object.h"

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

// Where `object` stands in a picture of the root taken at the root's size: the
// whole pixels its rectangle touches.
inline SDL_Rect rectOf(const ui::Object& object) {
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const ui::Point corner : {ui::Point{0, 0}, ui::Point{object.width(), 0}, ui::Point{0, object.height()},
                                 ui::Point{object.width(), object.height()}}) {
    const ui::Point p = object.localToRoot(corner);
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
  return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

// `box` cut to the surface; empty when they do not meet.
inline SDL_Rect within(SDL_Surface* surface, const SDL_Rect& box) {
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  SDL_Rect cut{};
  return SDL_IntersectRect(&box, &whole, &cut) ? cut : SDL_Rect{};
}

// Share of the pixels in `box` (every second row and column) that differ from
// its most common colour: 0 for a blank picture.
inline double detailShare(SDL_Surface* surface, const SDL_Rect& box) {
  const SDL_Rect cut = within(surface, box);
  std::map<std::uint32_t, int> counts;
  for (int y = cut.y; y < cut.y + cut.h; y += 2) {
    for (int x = cut.x; x < cut.x + cut.w; x += 2) {
      const Rgba p = pixelAt(surface, x, y);
      ++counts[static_cast<std::uint32_t>(p.r << 24 | p.g << 16 | p.b << 8 | p.a)];
    }
  }
  int total = 0, most = 0;
  for (const auto& [colour, count] : counts) {
    total += count;
    most = std::max(most, count);
  }
  return total == 0 ? 0 : 1.0 - static_cast<double>(most) / total;
}
inline double detailShare(SDL_Surface* surface) {
  return detailShare(surface, {0, 0, surface->w, surface->h});
}

// Share of the pixels in `box` whose colour differs between `a` and `b` by
// more than `tolerance` in a channel.
inline double changedShare(SDL_Surface* a, SDL_Surface* b, const SDL_Rect& box, int tolerance = 24) {
  const SDL_Rect cut = within(a, within(b, box));
  int changed = 0;
  for (int y = cut.y; y < cut.y + cut.h; ++y) {
    for (int x = cut.x; x < cut.x + cut.w; ++x) {
      const Rgba p = pixelAt(a, x, y), q = pixelAt(b, x, y);
      changed += std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                 std::abs(p.b - q.b) > tolerance || std::abs(p.a - q.a) > tolerance;
    }
  }
  return cut.w * cut.h == 0 ? 0 : static_cast<double>(changed) / (cut.w * cut.h);
}

// Share of the pixels where `object` stands that change in `picture`, a picture
// of the root, when `object` is hidden and the root drawn again by `draw`: 0
// when the picture does not show it.
inline double shownShare(SDL_Surface* picture, ui::Object& object, const std::function<SurfacePtr()>& draw) {
  const bool visible = object.visible();
  object.setVisible(false);
  const SurfacePtr without = draw();
  object.setVisible(visible);
  return picture && without ? changedShare(picture, without.get(), rectOf(object)) : 0;
}

// The picture in the image file `file`, or null when it cannot be read.
inline SurfacePtr readPicture(const std::filesystem::path& file) {
  return SurfacePtr(IMG_Load(file.c_str()));
}

// Pixels of `a` that no pixel of `b` within one pixel matches (by `tolerance` in each channel).
inline int unmatched(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  const auto close = [tolerance](const Rgba& p, const Rgba& q) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
  };
  int count = 0;
  for (int y = 1; y + 1 < a->h; ++y) {
    for (int x = 1; x + 1 < a->w; ++x) {
      const Rgba p = pixelAt(a, x, y);
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) found = close(p, pixelAt(b, x + dx, y + dy));
      count += !found;
    }
  }
  return count;
}

}  // namespace desktop::testing
