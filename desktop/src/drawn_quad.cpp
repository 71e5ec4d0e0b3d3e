#include "desktop/drawn_quad.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "desktop/turned_resampler.h"

namespace desktop {
namespace {

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return outer.w > 0 && outer.h > 0 && inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

// The parts of `outer` outside `inner`, which lies in it: the rows above and below, and beside it.
std::vector<SDL_Rect> around(const SDL_Rect& outer, const SDL_Rect& inner) {
  std::vector<SDL_Rect> strips;
  const auto add = [&strips](SDL_Rect r) {
    if (r.w > 0 && r.h > 0) strips.push_back(r);
  };
  add({outer.x, outer.y, outer.w, inner.y - outer.y});
  add({outer.x, inner.y + inner.h, outer.w, outer.y + outer.h - inner.y - inner.h});
  add({outer.x, inner.y, inner.x - outer.x, inner.h});
  add({inner.x + inner.w, inner.y, outer.x + outer.w - inner.x - inner.w, inner.h});
  return strips;
}

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && sameColor(a.color, b.color) &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

bool operator==(const DrawnQuad& a, const DrawnQuad& b) {
  if (a.texture != b.texture || a.copied != b.copied || a.clipped != b.clipped) return false;
  if (a.clipped && !sameRect(a.clip, b.clip)) return false;
  if (a.texture == nullptr) return sameRect(a.copy, b.copy) && sameColor(a.fill, b.fill);
  if (a.alpha != b.alpha || a.blend != b.blend) return false;
  if (a.copied) return sameRect(a.copy, b.copy);
  return std::equal(std::begin(a.corners), std::end(a.corners), std::begin(b.corners), sameVertex);
}

SDL_Rect coveredPixels(const DrawnQuad& quad) {
  SDL_Rect covered = quad.copy;
  if (quad.texture != nullptr && !quad.copied) {
    float x0 = quad.corners[0].position.x, x1 = x0, y0 = quad.corners[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : quad.corners) {
      x0 = std::min(x0, v.position.x);
      x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y);
      y1 = std::max(y1, v.position.y);
    }
    covered = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    covered.w = static_cast<int>(std::ceil(x1)) - covered.x;
    covered.h = static_cast<int>(std::ceil(y1)) - covered.y;
  }
  if (!quad.clipped) return covered;
  SDL_Rect inside{0, 0, 0, 0};
  return SDL_IntersectRect(&covered, &quad.clip, &inside) ? inside : SDL_Rect{0, 0, 0, 0};
}

void submit(SDL_Renderer* renderer, const DrawnQuad& q, TurnedResampler* resampler) {
  if (q.texture == nullptr) {
    // An opaque fill replaces the pixels, which the software renderer does far faster than blending.
    SDL_SetRenderDrawBlendMode(renderer, q.fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, q.fill.r, q.fill.g, q.fill.b, q.fill.a);
    SDL_RenderFillRect(renderer, &q.copy);
    return;
  }
  // The canvas never tints a texture: its colour mod stays white.
  SDL_SetTextureBlendMode(q.texture, q.blend);
  if (q.copied) {
    SDL_SetTextureAlphaMod(q.texture, q.alpha);
    SDL_RenderCopy(renderer, q.texture, nullptr, &q.copy);
  } else if (q.pixels == nullptr || resampler == nullptr || !resampler->draw(q, *q.pixels)) {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureAlphaMod(q.texture, 255);  // the corners carry it
    SDL_RenderGeometry(renderer, q.texture, q.corners, 4, kIndices, 6);
  }
}

void submitAll(SDL_Renderer* renderer, const std::vector<DrawnQuad>& quads, TurnedResampler* resampler,
               const SDL_Rect* within) {
  auto first = quads.begin();
  if (within != nullptr) {
    // What a quad paints over opaquely cannot be seen there.
    const auto hidesWithin = [within](const DrawnQuad& q) { return contains(q.opaque, *within); };
    const auto cover = std::find_if(quads.rbegin(), quads.rend(), hidesWithin);
    // One higher up that hides most of it is drawn from there, and the strips around it apart.
    const auto hidesMost = [within](const DrawnQuad& q) {
      SDL_Rect hidden{0, 0, 0, 0};
      return SDL_IntersectRect(&q.opaque, within, &hidden) && 2 * areaOf(hidden) >= areaOf(*within);
    };
    const auto partCover = std::find_if(quads.rbegin(), cover, hidesMost);
    if (partCover != cover) {
      SDL_Rect hidden{0, 0, 0, 0};
      SDL_IntersectRect(&partCover->opaque, within, &hidden);
      submitAll(renderer, quads, resampler, &hidden);
      for (const SDL_Rect& strip : around(*within, hidden)) submitAll(renderer, quads, resampler, &strip);
      return;
    }
    if (cover != quads.rend()) first = std::prev(cover.base());
  }
  for (auto drawn = first; drawn != quads.end(); ++drawn) {
    const DrawnQuad& q = *drawn;
    const SDL_Rect* clip = q.clipped ? &q.clip : within;
    SDL_Rect both{0, 0, 0, 0};
    if (q.clipped && within != nullptr) {
      if (!SDL_IntersectRect(&q.clip, within, &both)) continue;
      clip = &both;
    }
    // SDL reads an empty rectangle as no clip at all.
    if (clip != nullptr && (clip->w <= 0 || clip->h <= 0)) continue;
    if (within != nullptr) {
      const SDL_Rect covered = coveredPixels(q);
      if (!SDL_HasIntersection(&covered, within)) continue;
    }
    SDL_Rect unchanged{0, 0, 0, 0};
    if (clip != nullptr && SDL_IntersectRect(&q.clear, clip, &unchanged)) {
      // A frame leaves what it frames as it was: it is drawn only around that.
      for (const SDL_Rect& strip : around(*clip, unchanged)) {
        SDL_RenderSetClipRect(renderer, &strip);
        submit(renderer, q, resampler);
      }
      continue;
    }
    SDL_RenderSetClipRect(renderer, clip);
    if (drawn == first && within != nullptr && q.texture != nullptr && contains(q.opaque, *within)) {
      // The cover's pixels there are all opaque: copying them is blending them, and far faster.
      if (resampler != nullptr && resampler->copyOpaque(q)) continue;
      DrawnQuad copied = q;
      copied.blend = SDL_BLENDMODE_NONE;
      submit(renderer, copied, resampler);
      continue;
    }
    submit(renderer, q, resampler);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace desktop
