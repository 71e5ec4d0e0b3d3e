#include "desktop/turned_resampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

}  // namespace

bool TurnedResampler::draw(const DrawnQuad& quad, const SDL_Surface& pixels) {
  if (pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || pixels.w <= 0 || pixels.h <= 0) return false;
  const SDL_Rect covered = coveredPixels(quad);
  const SDL_Rect view = drawable(renderer_);
  SDL_Rect area{0, 0, 0, 0};
  if (!SDL_IntersectRect(&covered, &view, &area)) return true;  // nothing of it shows
  // Output p = o + u * (top - o) + v * (left - o) for the picture's u, v in [0, 1].
  const SDL_FPoint o = quad.corners[0].position, top = quad.corners[1].position,
                   left = quad.corners[3].position;
  const double ax = top.x - o.x, ay = top.y - o.y, bx = left.x - o.x, by = left.y - o.y;
  const double det = ax * by - ay * bx;
  if (std::fabs(det) < 1e-9) return true;  // a quad without area draws nothing
  const double width = pixels.w, height = pixels.h;
  // Picture pixels, in 16.16 fixed point, per output pixel across and down.
  const double columnAcross = by / det * width, rowAcross = -ay / det * height;
  const double columnDown = -bx / det * width, rowDown = ax / det * height;
  SDL_Texture* picture = scratch(area.w, area.h);
  if (picture == nullptr) return false;
  void* locked = nullptr;
  int pitch = 0;
  const SDL_Rect target{0, 0, area.w, area.h};
  if (SDL_LockTexture(picture, &target, &locked, &pitch) != 0) return false;
  const auto stepAcrossColumn = static_cast<std::int64_t>(std::llround(columnAcross * kFixedOne));
  const auto stepAcrossRow = static_cast<std::int64_t>(std::llround(rowAcross * kFixedOne));
  const auto columns = static_cast<std::uint64_t>(pixels.w), rows = static_cast<std::uint64_t>(pixels.h);
  const unsigned alpha = quad.corners[0].color.a;
  const auto* source = static_cast<const Uint32*>(pixels.pixels);
  const auto sourcePitch = static_cast<std::uint64_t>(pixels.pitch / 4);
  for (int y = 0; y < area.h; ++y) {
    auto* out =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + static_cast<std::ptrdiff_t>(y) * pitch);
    const double dx = area.x + 0.5 - o.x, dy = area.y + y + 0.5 - o.y;
    const auto column =
        static_cast<std::int64_t>(std::floor((dx * columnAcross + dy * columnDown) * kFixedOne));
    const auto row = static_cast<std::int64_t>(std::floor((dx * rowAcross + dy * rowDown) * kFixedOne));
    const auto inside = [&](int x) {
      const auto c = static_cast<std::uint64_t>((column + x * stepAcrossColumn) >> 16);
      const auto r = static_cast<std::uint64_t>((row + x * stepAcrossRow) >> 16);
      return c < columns && r < rows;
    };
    // The picture meets a row of the output in one run of pixels: found from the steps, then
    // settled on the exact first and last pixel inside.
    int first = 0, last = area.w;
    const auto narrow = [&](std::int64_t start, std::int64_t step, std::uint64_t size) {
      const double limit = static_cast<double>(size) * kFixedOne;
      if (step == 0) {
        if (start < 0 || static_cast<double>(start) >= limit) last = first;
        return;
      }
      double from = -static_cast<double>(start) / static_cast<double>(step);
      double to = (limit - static_cast<double>(start)) / static_cast<double>(step);
      if (from > to) std::swap(from, to);
      first = std::max(first, static_cast<int>(std::clamp(std::floor(from) - 1, -1.0, double(area.w))));
      last = std::min(last, static_cast<int>(std::clamp(std::ceil(to) + 1, 0.0, double(area.w))));
    };
    narrow(column, stepAcrossColumn, columns);
    narrow(row, stepAcrossRow, rows);
    first = std::max(first, 0);
    while (first < last && !inside(first)) ++first;
    while (last > first && !inside(last - 1)) --last;
    std::fill(out, out + first, Uint32{0});
    std::int64_t c = column + first * stepAcrossColumn, r = row + first * stepAcrossRow;
    for (int x = first; x < last; ++x, c += stepAcrossColumn, r += stepAcrossRow) {
      const Uint32 pixel =
          source[static_cast<std::uint64_t>(r >> 16) * sourcePitch + static_cast<std::uint64_t>(c >> 16)];
      out[x] = alpha == 255 ? pixel : withAlpha(pixel, alpha);
    }
    std::fill(out + last, out + area.w, Uint32{0});
  }
  SDL_UnlockTexture(picture);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(picture, 255);
  return SDL_RenderCopy(renderer_, picture, &target, &area) == 0;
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
