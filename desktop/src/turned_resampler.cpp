#include "desktop/turned_resampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace desktop {
namespace {

constexpr double kFixedOne = 65536.0;

// The output pixels the renderer may draw on now: its clip, else all of its output.
SDL_Rect drawable(SDL_Renderer* renderer) {
  SDL_Rect all{0, 0, 0, 0};
  SDL_GetRendererOutputSize(renderer, &all.w, &all.h);
  if (SDL_RenderIsClipEnabled(renderer) == SDL_FALSE) return all;
  SDL_Rect clip{0, 0, 0, 0};
  SDL_RenderGetClipRect(renderer, &clip);
  SDL_Rect both{0, 0, 0, 0};
  return SDL_IntersectRect(&clip, &all, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

Uint32 withAlpha(Uint32 pixel, unsigned alpha) {
  const unsigned a = ((pixel >> 24) * alpha + 127) / 255;
  return (pixel & 0x00FFFFFFu) | (a << 24);
}

// `source`, neither clear nor opaque, over `under`, as SDL blends: each colour and the alpha are source * a +
// under * (1 - a), but the alpha's source part is one.
Uint32 over(Uint32 source, Uint32 under) {
  const Uint32 a = source >> 24;
  const Uint32 keep = 255 - a;
  const auto mix = [keep](Uint32 top, Uint32 below) {
    const Uint32 t = top + below * keep + 128;
    return (t + (t >> 8)) >> 8;  // t / 255, rounded
  };
  const auto channel = [&](int shift) {
    return mix(((source >> shift) & 0xFFu) * a, (under >> shift) & 0xFFu) << shift;
  };
  return (mix(a * 255, under >> 24) << 24) | channel(16) | channel(8) | channel(0);
}

// Where the output pixels of an area fall in a picture, in 16.16 fixed point.
class PictureMap {
 public:
  // False when the quad has no area, and then it draws nothing.
  bool set(const DrawnQuad& quad, const SDL_Surface& pixels, const SDL_Rect& area) {
    // Output p = o + u * (top - o) + v * (left - o) for the picture's u, v in [0, 1].
    o_ = quad.corners[0].position;
    const SDL_FPoint top = quad.corners[1].position, left = quad.corners[3].position;
    const double ax = top.x - o_.x, ay = top.y - o_.y, bx = left.x - o_.x, by = left.y - o_.y;
    const double det = ax * by - ay * bx;
    if (std::fabs(det) < 1e-9) return false;
    const double width = pixels.w, height = pixels.h;
    // Picture pixels per output pixel across and down.
    columnAcross_ = by / det * width;
    rowAcross_ = -ay / det * height;
    columnDown_ = -bx / det * width;
    rowDown_ = ax / det * height;
    stepColumn_ = static_cast<std::int64_t>(std::llround(columnAcross_ * kFixedOne));
    stepRow_ = static_cast<std::int64_t>(std::llround(rowAcross_ * kFixedOne));
    columns_ = static_cast<std::uint64_t>(pixels.w);
    rows_ = static_cast<std::uint64_t>(pixels.h);
    source_ = static_cast<const Uint32*>(pixels.pixels);
    sourcePitch_ = static_cast<std::uint64_t>(pixels.pitch / 4);
    area_ = area;
    return true;
  }

  // The pixels of the area's row y that fall inside the picture: [first, last), with the
  // picture's column and row at `first`.
  struct Run {
    int first = 0, last = 0;
    std::int64_t column = 0, row = 0;
  };
  Run run(int y) const {
    const double dx = area_.x + 0.5 - o_.x, dy = area_.y + y + 0.5 - o_.y;
    const auto column =
        static_cast<std::int64_t>(std::floor((dx * columnAcross_ + dy * columnDown_) * kFixedOne));
    const auto row = static_cast<std::int64_t>(std::floor((dx * rowAcross_ + dy * rowDown_) * kFixedOne));
    const auto inside = [&](int x) {
      return static_cast<std::uint64_t>((column + x * stepColumn_) >> 16) < columns_ &&
             static_cast<std::uint64_t>((row + x * stepRow_) >> 16) < rows_;
    };
    // The picture meets a row of the output in one run of pixels: found from the steps, then
    // settled on the exact first and last pixel inside.
    int first = 0, last = area_.w;
    const auto narrow = [&](std::int64_t start, std::int64_t step, std::uint64_t size) {
      const double limit = static_cast<double>(size) * kFixedOne;
      if (step == 0) {
        if (start < 0 || static_cast<double>(start) >= limit) last = first;
        return;
      }
      double from = -static_cast<double>(start) / static_cast<double>(step);
      double to = (limit - static_cast<double>(start)) / static_cast<double>(step);
      if (from > to) std::swap(from, to);
      first = std::max(first, static_cast<int>(std::clamp(std::floor(from) - 1, -1.0, double(area_.w))));
      last = std::min(last, static_cast<int>(std::clamp(std::ceil(to) + 1, 0.0, double(area_.w))));
    };
    narrow(column, stepColumn_, columns_);
    narrow(row, stepRow_, rows_);
    first = std::max(first, 0);
    while (first < last && !inside(first)) ++first;
    while (last > first && !inside(last - 1)) --last;
    return {first, last, column + first * stepColumn_, row + first * stepRow_};
  }

  // Calls put(out[x], pixel) with the picture's pixel, faded to `alpha`, for each pixel x of
  // the area's row y that falls inside the picture; gives back where those are.
  template <class Put>
  Run row(int y, Uint32* out, unsigned alpha, Put put) const {
    const Run inside = run(y);
    const std::int64_t acrossColumn = stepColumn_, acrossRow = stepRow_;
    std::int64_t column = inside.column, row = inside.row;
    // Along the stretch of output pixels that stays on one row of the picture.
    for (int x = inside.first; x < inside.last;) {
      const std::int64_t onRow = row >> 16;
      const Uint32* line = source_ + static_cast<std::uint64_t>(onRow) * sourcePitch_;
      std::int64_t stretch = inside.last - x;
      if (acrossRow > 0) stretch = std::min(stretch, (((onRow + 1) << 16) - row + acrossRow - 1) / acrossRow);
      if (acrossRow < 0) stretch = std::min(stretch, (row - (onRow << 16)) / -acrossRow + 1);
      const int end = x + static_cast<int>(stretch);
      if (alpha == 255) {
        for (; x < end; ++x, column += acrossColumn) put(out[x], line[column >> 16]);
      } else {
        for (; x < end; ++x, column += acrossColumn) put(out[x], withAlpha(line[column >> 16], alpha));
      }
      row += stretch * acrossRow;
    }
    return inside;
  }

 private:
  SDL_FPoint o_{0, 0};
  SDL_Rect area_{0, 0, 0, 0};
  double columnAcross_ = 0, rowAcross_ = 0, columnDown_ = 0, rowDown_ = 0;
  std::int64_t stepColumn_ = 0, stepRow_ = 0;  // across one output pixel
  std::uint64_t columns_ = 0, rows_ = 0;
  const Uint32* source_ = nullptr;
  std::uint64_t sourcePitch_ = 0;
};

bool isThirtyTwoBitRgb(Uint32 format) {
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

TurnedResampler::TurnedResampler(SDL_Renderer* renderer, SDL_Surface* drawnOn)
    : renderer_(renderer), drawnOn_(drawnOn) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr &&
              std::string_view(info.name) == "software";
}

bool TurnedResampler::draw(const DrawnQuad& quad, const SDL_Surface& pixels) {
  if (pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || pixels.w <= 0 || pixels.h <= 0) return false;
  const SDL_Rect covered = coveredPixels(quad);
  const SDL_Rect view = drawable(renderer_);
  SDL_Rect area{0, 0, 0, 0};
  if (!SDL_IntersectRect(&covered, &view, &area)) return true;  // nothing of it shows
  PictureMap map;
  if (!map.set(quad, pixels, area)) return true;
  const unsigned alpha = quad.corners[0].color.a;
  if (SDL_Surface* surface = output()) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    for (int y = 0; y < area.h; ++y) {
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(area.y + y) * surface->pitch) +
                  area.x;
      map.row(y, out, alpha, [](Uint32& under, Uint32 pixel) {
        const Uint32 a = pixel >> 24;
        if (a == 255)
          under = pixel;
        else if (a != 0)
          under = over(pixel, under);
      });
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
  }
  SDL_Texture* picture = scratch(area.w, area.h);
  if (picture == nullptr) return false;
  void* locked = nullptr;
  int pitch = 0;
  const SDL_Rect target{0, 0, area.w, area.h};
  if (SDL_LockTexture(picture, &target, &locked, &pitch) != 0) return false;
  for (int y = 0; y < area.h; ++y) {
    auto* out =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + static_cast<std::ptrdiff_t>(y) * pitch);
    const PictureMap::Run inside = map.row(y, out, alpha, [](Uint32& to, Uint32 pixel) { to = pixel; });
    std::fill(out, out + inside.first, Uint32{0});
    std::fill(out + inside.last, out + area.w, Uint32{0});
  }
  SDL_UnlockTexture(picture);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(picture, 255);
  return SDL_RenderCopy(renderer_, picture, &target, &area) == 0;
}

bool TurnedResampler::copyOpaque(const DrawnQuad& quad) {
  Uint32 format = 0;
  int access = 0, width = 0, height = 0;
  if (!quad.copied || quad.texture == nullptr ||
      SDL_QueryTexture(quad.texture, &format, &access, &width, &height) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888 || width != quad.copy.w ||
      height != quad.copy.h)
    return false;
  const SDL_Rect view = drawable(renderer_);
  SDL_Rect area{0, 0, 0, 0};
  if (!SDL_IntersectRect(&quad.copy, &view, &area)) return true;  // nothing of it shows
  SDL_Surface* surface = output();
  if (surface == nullptr) return false;
  // The software renderer's streaming texture is its pixels themselves.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(quad.texture, nullptr, &pixels, &pitch) != 0) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    SDL_UnlockTexture(quad.texture);
    return false;
  }
  for (int y = 0; y < area.h; ++y) {
    const auto* from = static_cast<const Uint8*>(pixels) +
                       static_cast<std::ptrdiff_t>(area.y - quad.copy.y + y) * pitch +
                       static_cast<std::ptrdiff_t>(area.x - quad.copy.x) * 4;
    auto* to = static_cast<Uint8*>(surface->pixels) +
               static_cast<std::ptrdiff_t>(area.y + y) * surface->pitch +
               static_cast<std::ptrdiff_t>(area.x) * 4;
    std::memcpy(to, from, static_cast<std::size_t>(area.w) * 4);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UnlockTexture(quad.texture);
  return true;
}

SDL_Surface* TurnedResampler::output() {
  if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  int logicalWidth = 0, logicalHeight = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
  if (scaleX != 1 || scaleY != 1 || logicalWidth != 0 || logicalHeight != 0) return nullptr;
  // What was drawn before lands in the pixels first.
  if (SDL_RenderFlush(renderer_) != 0) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* surface = drawnOn_ != nullptr ? drawnOn_
                         : window != nullptr ? SDL_GetWindowSurface(window)
                                             : nullptr;
  if (surface == nullptr || !isThirtyTwoBitRgb(surface->format->format)) return nullptr;
  SDL_Rect viewport{0, 0, 0, 0}, all{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_GetRendererOutputSize(renderer_, &all.w, &all.h);
  const bool whole = SDL_RectEquals(&viewport, &all) && all.w == surface->w && all.h == surface->h;
  return whole ? surface : nullptr;
}

SDL_Texture* TurnedResampler::scratch(int width, int height) {
  if (scratch_ && width <= scratchWidth_ && height <= scratchHeight_) return scratch_.get();
  // Grown with room to spare, so that a wobble does not make a new one each frame.
  const int w = std::max(width + width / 4, scratchWidth_), h = std::max(height + height / 4, scratchHeight_);
  scratch_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
  scratchWidth_ = scratch_ ? w : 0;
  scratchHeight_ = scratch_ ? h : 0;
  return scratch_.get();
}

SurfacePtr readPixels(SDL_Renderer* renderer, SDL_Texture* texture) {
  int width = 0, height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return nullptr;
  TexturePtr copy(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  SurfacePtr pixels = makeArgbSurface(width, height);
  if (!copy || !pixels) return nullptr;
  SDL_Texture* before = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, copy.get()) != 0) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  const bool read =
      SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
  SDL_SetRenderTarget(renderer, before);
  return read ? std::move(pixels) : nullptr;
}

}  // namespace desktop
