#include "desktop/canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "desktop/flattened_picture.h"
#include "desktop/viewport.h"
#include "engine/log.h"
#include "hash_mix.h"

namespace desktop {
namespace {

constexpr std::int64_t kTextureLifetimeFrames = 120;
// The turns of a wobble come back over many frames, and one made anew costs far more than a
// resampled copy: turned pictures stay until their budget needs the room, or longer unused.
constexpr std::int64_t kTurnedLifetimeFrames = 1200;
// Shape pictures kept at the design size: what the three panels of the busiest room need (3.6 MB),
// so that panning draws from kept pictures, and a dialog over a room with the sizes a wobbling
// ending picture takes (4.9 MB in level 1's failed dialog). Pictures drawn in the current frame
// are always kept.
constexpr std::size_t kShapeBudgetBytes = 6u << 20;
// Turned pictures kept at the design size: the turns of the wobbling shapes in view (2.7 MB in
// the room of the largest viruses), and of their texts.
constexpr std::size_t kTurnedShapeBudgetBytes = 4u << 20;
constexpr std::size_t kTurnedCopyBudgetBytes = 1u << 20;
// The largest turned picture kept, at the design size. The turns of a wobble grow in number with
// the picture's size, and their memory with its cube: a larger picture is resampled turned each
// frame instead, as the turns of one wobble would not fit the budget. So is a turn that finds the
// budget full: the turns kept are not made anew each frame.
constexpr std::size_t kLargestTurnedBytes = 96u << 10;

std::size_t bytesOf(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// The part of an ARGB picture, inset alike from its four edges, whose every pixel's alpha is
// `alpha`; empty when none.
SDL_Rect insideWithAlpha(const SDL_Surface* surface, Uint32 alpha) {
  const int width = surface->w, height = surface->h;
  // A pixel of another alpha at x, y pushes the inset past its distance from the nearest edge;
  // pixels no further from an edge than the inset so far cannot push it further.
  int inset = 0;
  for (int y = 0; y < height && 2 * inset < std::min(width, height); ++y) {
    const int fromRowEdge = std::min(y, height - 1 - y);
    if (fromRowEdge < inset) continue;
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = inset; x < width - inset; ++x) {
      if ((row[x] >> 24) != alpha) inset = std::max(inset, std::min({x, width - 1 - x, fromRowEdge}) + 1);
    }
  }
  if (2 * inset >= width || 2 * inset >= height) return {0, 0, 0, 0};
  return {inset, inset, width - 2 * inset, height - 2 * inset};
}

// The part of the picture, inset alike from its four edges, that lets nothing
// below show through: all of it when every pixel is opaque; empty when none.
SDL_Rect opaqueInside(const SDL_Surface* surface) {
  if (surface->format->Amask == 0) return {0, 0, surface->w, surface->h};
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return {0, 0, 0, 0};
  return insideWithAlpha(surface, 0xFF);
}

// The part of the picture, inset alike from its four edges, that leaves what lies below as it
// was: what a frame frames; empty when none.
SDL_Rect clearInside(const SDL_Surface* surface) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w <= 0 || surface->h <= 0) return {};
  // Most pictures have ink at their centre, and then nothing to look for.
  const auto* centre = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                       surface->h / 2 * surface->pitch) +
                       surface->w / 2;
  return (*centre >> 24) == 0 ? insideWithAlpha(surface, 0) : SDL_Rect{0, 0, 0, 0};
}

// The output pixels that only the `inside` of a width x height picture copied onto `copy` fills.
SDL_Rect insideOutput(const SDL_Rect& copy, int width, int height, const SDL_Rect& inside) {
  if (inside.w <= 0 || inside.h <= 0) return {0, 0, 0, 0};
  if (copy.w == width && copy.h == height) return {copy.x + inside.x, copy.y + inside.y, inside.w, inside.h};
  // Stretched, a pixel at the edge of the inside is blended with its neighbours outside it.
  const float scaleX = static_cast<float>(copy.w) / static_cast<float>(width);
  const float scaleY = static_cast<float>(copy.h) / static_cast<float>(height);
  const int left = copy.x + static_cast<int>(std::ceil(static_cast<float>(inside.x) * scaleX)) + 1;
  const int top = copy.y + static_cast<int>(std::ceil(static_cast<float>(inside.y) * scaleY)) + 1;
  const int right =
      copy.x + static_cast<int>(std::floor(static_cast<float>(inside.x + inside.w) * scaleX)) - 1;
  const int bottom =
      copy.y + static_cast<int>(std::floor(static_cast<float>(inside.y + inside.h) * scaleY)) - 1;
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  return {left, top, right - left, bottom - top};
}

// Whether a picture drawn with `t` is a plain copy onto the output, stretched at most.
bool upright(const Transform& t) { return t.axisAligned() && t.a > 0 && t.d > 0; }

// std::lround() of a float without the library call; exact, as the half is added in double.
long roundedLong(float v) { return static_cast<long>(static_cast<double>(v) + (v < 0 ? -0.5 : 0.5)); }
int roundedInt(float v) { return static_cast<int>(roundedLong(v)); }

SDL_FRect turnedBounds(const Transform& t, const SDL_FRect& box) {
  const SDL_FPoint corners[4] = {t.apply(box.x, box.y), t.apply(box.x + box.w, box.y),
                                 t.apply(box.x + box.w, box.y + box.h), t.apply(box.x, box.y + box.h)};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const SDL_FPoint& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

inline SDL_FRect outputBounds(const Transform& t, const SDL_FRect& box) {
  if (!t.axisAligned()) return turnedBounds(t, box);
  const SDL_FPoint p = t.apply(box.x, box.y), q = t.apply(box.x + box.w, box.y + box.h);
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
}

// What of `covered` the occluders leave seen: empty when one holds it all,
// less the side that one reaching across it from edge to edge holds.
SDL_Rect unhidden(SDL_Rect covered, const std::vector<SDL_Rect>& occluders) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const SDL_Rect& o : occluders) {
      const int left = covered.x, top = covered.y;
      const int right = left + covered.w, bottom = top + covered.h;
      const int oRight = o.x + o.w, oBottom = o.y + o.h;
      const bool allRows = o.y <= top && oBottom >= bottom, allColumns = o.x <= left && oRight >= right;
      if (allRows && allColumns) return {left, top, 0, 0};
      if (allRows && o.x <= left && oRight > left) {
        covered = {oRight, top, right - oRight, covered.h};
      } else if (allRows && o.x < right && oRight >= right) {
        covered = {left, top, o.x - left, covered.h};
      } else if (allColumns && o.y <= top && oBottom > top) {
        covered = {left, oBottom, covered.w, bottom - oBottom};
      } else if (allColumns && o.y < bottom && oBottom >= bottom) {
        covered = {left, top, covered.w, o.y - top};
      } else {
        continue;
      }
      trimmed = true;
    }
  }
  return covered;
}

}  // namespace

ui::Color desaturated(ui::Color c) {
  const auto gray = static_cast<std::uint8_t>(std::lround(0.299 * c.r + 0.587 * c.g + 0.114 * c.b));
  return {gray, gray, gray, c.a};
}

SurfacePtr desaturated(SDL_Surface* surface) {
  SurfacePtr copy(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!copy) return copy;
  SDL_LockSurface(copy.get());
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      const Uint32 p = row[x];
      const ui::Color g =
          desaturated(ui::Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
      row[x] = (p & 0xFF000000u) | (Uint32{g.r} << 16) | (Uint32{g.g} << 8) | g.b;
    }
  }
  SDL_UnlockSurface(copy.get());
  return copy;
}

Canvas::Canvas(SDL_Renderer* renderer, TextRenderer& text, SDL_Surface* drawnOn)
    : renderer_(renderer), text_(text), resampler_(renderer, drawnOn) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_GetRendererOutputSize(renderer_, &output_.w, &output_.h);
}

void Canvas::save() { saved_.push_back(state_); }

void Canvas::restore() {
  if (saved_.empty()) return;
  const bool clipChanged = saved_.back().clipped != state_.clipped ||
                           (state_.clipped && !SDL_RectEquals(&saved_.back().clip, &state_.clip));
  state_ = saved_.back();
  saved_.pop_back();
  if (clipChanged) applyClip();
}

void Canvas::transform(const Transform& local) { state_.transform = state_.transform * local; }
void Canvas::resetTransform(const Transform& base) {
  state_.transform = base;
  screenScaleX_ = std::hypot(base.a, base.b);
  screenScaleY_ = std::hypot(base.c, base.d);
}
void Canvas::multiplyAlpha(float alpha) { state_.alpha *= std::clamp(alpha, 0.0f, 1.0f); }

void Canvas::clip(const SDL_FRect& box) {
  const SDL_FRect bounds = outputBounds(state_.transform, box);
  SDL_Rect rect{static_cast<int>(std::floor(bounds.x)), static_cast<int>(std::floor(bounds.y)), 0, 0};
  rect.w = static_cast<int>(std::ceil(bounds.x + bounds.w)) - rect.x;
  rect.h = static_cast<int>(std::ceil(bounds.y + bounds.h)) - rect.y;
  if (state_.clipped) {
    SDL_Rect both{0, 0, 0, 0};
    if (!SDL_IntersectRect(&rect, &state_.clip, &both)) both = SDL_Rect{state_.clip.x, state_.clip.y, 0, 0};
    rect = both;
  }
  state_.clipped = true;
  state_.clip = rect;
  applyClip();
}

void Canvas::applyClip() {
  if (deferred_ != nullptr) return;  // the quads carry their clip
  if (!state_.clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else if (state_.clip.w <= 0 || state_.clip.h <= 0) {
    // SDL reads an empty rectangle as "no clip"; a one-pixel box far outside clips everything.
    const SDL_Rect nothing{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &nothing);
  } else {
    SDL_RenderSetClipRect(renderer_, &state_.clip);
  }
}

SDL_Color Canvas::vertexColor(ui::Color color) const {
  const ui::Color c = state_.grayed ? desaturated(color) : color;
  return SDL_Color{c.r, c.g, c.b,
                   static_cast<Uint8>(roundedLong(c.a * std::clamp(state_.alpha, 0.0f, 1.0f)))};
}

bool Canvas::visible(const SDL_FRect& box) const {
  const SDL_FRect b = outputBounds(state_.transform, box);
  const SDL_Rect& view = state_.clipped ? state_.clip : output_;
  if (b.x >= static_cast<float>(view.x + view.w) || b.x + b.w <= static_cast<float>(view.x) ||
      b.y >= static_cast<float>(view.y + view.h) || b.y + b.h <= static_cast<float>(view.y)) {
    return false;
  }
  if (occluders_.empty()) return true;
  // What an opaque cover drawn later hides is not drawn: no picture need be made for it.
  const int left = static_cast<int>(std::floor(b.x)), top = static_cast<int>(std::floor(b.y));
  const SDL_Rect covered{left, top, static_cast<int>(std::ceil(b.x + b.w)) - left,
                         static_cast<int>(std::ceil(b.y + b.h)) - top};
  const SDL_Rect seen = unhidden(covered, occluders_);
  return seen.w > 0 && seen.h > 0;
}

void Canvas::clear(ui::Color color) {
  // A frame begins.
  textOrder_.restart();
  shapeOrder_.restart();
  SDL_GetRendererOutputSize(renderer_, &output_.w, &output_.h);
  if (deferred_ != nullptr) {
    DrawnQuad everything;
    everything.copy = output_;
    everything.fill = SDL_Color{color.r, color.g, color.b, 255};
    everything.opaque = output_;
    deferred_->push_back(everything);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void Canvas::shape(const Shape& shape) {
  if (state_.alpha <= 0 || (!shape.fill && !shape.line)) return;
  ShapeLook given{shape};
  Shape& drawn = given.shape;
  if (state_.grayed) {
    if (drawn.fill) drawn.fill = desaturated(*drawn.fill);
    if (drawn.line) drawn.line = desaturated(*drawn.line);
  }
  const Transform& t = state_.transform;
  if (drawn.kind == ShapeKind::Rect && drawn.radius <= 0 && !drawn.line && t.axisAligned()) {
    fillPlainRect(drawn.box, *drawn.fill);
    return;
  }
  const float scaleX = t.axisAligned() ? std::fabs(t.a) : std::hypot(t.a, t.b);
  const float scaleY = t.axisAligned() ? std::fabs(t.d) : std::hypot(t.c, t.d);
  const bool atScreenScale =
      std::fabs(scaleX - screenScaleX_) < 1e-4f && std::fabs(scaleY - screenScaleY_) < 1e-4f;
  const float steps = !t.axisAligned() ? kTurnedScaleSteps
                      : atScreenScale  ? kExactScaleSteps
                                       : kScaledScaleSteps;
  given.scaleX = scaleX;
  given.scaleY = scaleY;
  // A turned shape's picture depends on its turn, which the memo does not hold.
  const bool turned = !upright(t);
  if (const DrawnShape* kept = shapeOrder_.next(
          [&](const DrawnShape& d) { return !turned && d.scaleSteps == steps && d.given == given; })) {
    if (visible(kept->area)) drawShapePicture(*kept->picture, kept->box);
    return;
  }
  SDL_FPoint origin{0, 0};
  const ShapeLook look = shapeLook(drawn, scaleX, scaleY, origin, steps);
  SDL_FRect area = look.area();
  area.x += origin.x;
  area.y += origin.y;
  if (!visible(area)) return;
  if (turned && keepsTurned(outputBounds(t, area), turnedShapeBytes_, kTurnedShapeBudgetBytes)) {
    SDL_FPoint centre{0, 0};
    if (const auto turnedLook = turnedShapeLook(drawn, t, centre)) {
      drawTurned(*turnedLook, centre);
      return;
    }
  }
  auto found = shapes_.find(look);
  if (found == shapes_.end()) {
    CachedTexture entry = keep(rasterise(look), false);
    shapeBytes_ += bytesOf(entry.width, entry.height);
    found = shapes_.emplace(look, std::move(entry)).first;
  }
  // The picture covers `area` at the look's scales.
  const SDL_FRect box{area.x, area.y, static_cast<float>(found->second.width) / look.scaleX,
                      static_cast<float>(found->second.height) / look.scaleY};
  drawShapePicture(*found, box);
  shapeOrder_.keep(DrawnShape{std::move(given), steps, area, box, &*found});
}

void Canvas::drawShapePicture(ShapeEntry& picture, const SDL_FRect& box) {
  CachedTexture& kept = picture.second;
  kept.lastFrame = frame_;
  const std::size_t bytes = kept.bytes();
  drawVisibleQuad(kept, box);
  shapeBytes_ += kept.bytes() - bytes;  // its pixels, when they were read back to resample it
}

void Canvas::fillPlainRect(const SDL_FRect& box, ui::Color color) {
  const SDL_Color fill = vertexColor(color);
  if (fill.a == 0 || !visible(box)) return;
  const SDL_FRect b = outputBounds(state_.transform, box);
  DrawnQuad quad;
  quad.copy = {roundedInt(b.x), roundedInt(b.y), 0, 0};
  quad.copy.w = roundedInt(b.x + b.w) - quad.copy.x;
  quad.copy.h = roundedInt(b.y + b.h) - quad.copy.y;
  quad.fill = fill;
  if (fill.a == 255) quad.opaque = quad.copy;
  quad.clipped = state_.clipped;
  quad.clip = state_.clip;
  emit(quad);
}

void Canvas::emit(const DrawnQuad& drawn) {
  DrawnQuad quad = drawn;
  if (!occluders_.empty()) {
    const SDL_Rect covered = coveredPixels(quad);
    const SDL_Rect seen = unhidden(covered, occluders_);
    if (seen.w <= 0 || seen.h <= 0) return;
    // Only what peeks out past an opaque cover is drawn (and redrawn when it changes).
    if (!SDL_RectEquals(&seen, &covered)) {
      quad.clipped = true;
      quad.clip = seen;
    }
  }
  if (quad.clipped && !SDL_IntersectRect(&quad.opaque, &quad.clip, &quad.opaque)) quad.opaque = {0, 0, 0, 0};
  if (deferred_ != nullptr) {
    deferred_->push_back(quad);
  } else {
    submit(renderer_, quad, &resampler_);
  }
  if (recorded_ != nullptr) recorded_->push_back(quad);
}

void Canvas::drawQuad(const CachedTexture& picture, const SDL_FRect& box) {
  if (picture.texture && visible(box)) drawVisibleQuad(picture, box);
}

void Canvas::drawVisibleQuad(const CachedTexture& picture, const SDL_FRect& box) {
  if (!picture.texture) return;
  if (upright(state_.transform)) {
    drawVisibleQuad(picture.texture.get(), picture.width, picture.height, box, picture.opaque,
                    picture.inside);
  } else if (!drawTurned(picture, box)) {
    drawVisibleQuad(picture.texture.get(), picture.width, picture.height, box, picture.opaque, {},
                    resampledPixels(picture));
  }
}

const SDL_Surface* Canvas::resampledPixels(const CachedTexture& picture) {
  if (!resampler_.onSoftwareRenderer()) return nullptr;
  if (!picture.pixels) {
    picture.pixels = readPixels(renderer_, picture.texture.get());
    applyClip();  // reading through a render target left the output's clip
  }
  return picture.pixels.get();
}

bool Canvas::drawTurned(const CachedTexture& picture, const SDL_FRect& box) {
  const Transform& t = state_.transform;
  if (SDL_RenderTargetSupported(renderer_) == SDL_FALSE) return false;
  const SDL_FPoint topLeft = t.apply(box.x, box.y);
  const TurnedKey key{picture.id,
                      turnOf(topLeft, t.apply(box.x + box.w, box.y), t.apply(box.x, box.y + box.h))};
  auto found = turned_.find(key);
  if (found == turned_.end()) {
    if (!keepsTurned(outputBounds(t, box), turnedBytes_, kTurnedCopyBudgetBytes)) return false;
    CachedTexture entry;
    entry.texture = turnedTexture(renderer_, picture.texture.get(), key.turn);
    applyClip();  // drawing into the picture left the output's clip
    if (!entry.texture) return false;
    SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &entry.width, &entry.height);
    entry.id = nextPictureId_++;
    entry.origin = frameOf(key.turn).origin;
    turnedBytes_ += bytesOf(entry.width, entry.height);
    found = turned_.emplace(key, std::move(entry)).first;
  }
  drawAround(found->second, t.apply(box.x + box.w / 2, box.y + box.h / 2));
  return true;
}

void Canvas::drawTurned(const TurnedShapeLook& look, SDL_FPoint centre) {
  auto found = turnedShapes_.find(look);
  if (found == turnedShapes_.end()) {
    SDL_FPoint origin{0, 0};
    CachedTexture entry = keep(rasterise(look, origin), false);
    entry.origin = origin;
    turnedShapeBytes_ += bytesOf(entry.width, entry.height);
    found = turnedShapes_.emplace(look, std::move(entry)).first;
  }
  drawAround(found->second, centre);
}

void Canvas::drawAround(CachedTexture& turned, SDL_FPoint centre) {
  turned.lastFrame = frame_;
  DrawnQuad quad;
  if (!turned.texture || !startQuad(quad, turned.texture.get(), false)) return;
  quad.copied = true;
  quad.copy = {roundedInt(centre.x + turned.origin.x), roundedInt(centre.y + turned.origin.y), turned.width,
               turned.height};
  emit(quad);
}

bool Canvas::startQuad(DrawnQuad& quad, SDL_Texture* texture, bool opaque) const {
  const SDL_Color tint = vertexColor(ui::Color{255, 255, 255, 255});
  if (tint.a == 0) return false;
  quad.texture = texture;
  quad.alpha = tint.a;
  // An opaque picture at full alpha replaces the pixels below: no blending needed.
  quad.blend = opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  quad.clipped = state_.clipped;
  quad.clip = state_.clip;
  return true;
}

void Canvas::drawVisibleQuad(SDL_Texture* texture, int width, int height, const SDL_FRect& box, bool opaque,
                             const PictureInsides& inside, const SDL_Surface* pixels) {
  DrawnQuad quad;
  if (!startQuad(quad, texture, opaque)) return;
  const Transform& t = state_.transform;
  if (upright(t)) {
    // A plain blit, pixel for pixel when the texture already has the output size.
    const SDL_FPoint at = t.apply(box.x, box.y);
    const float outWidth = box.w * t.a, outHeight = box.h * t.d;
    quad.copied = true;
    quad.copy = {roundedInt(at.x), roundedInt(at.y),
                 std::fabs(outWidth - static_cast<float>(width)) < 0.5f ? width : roundedInt(outWidth),
                 std::fabs(outHeight - static_cast<float>(height)) < 0.5f ? height : roundedInt(outHeight)};
    if (quad.alpha == 255) quad.opaque = insideOutput(quad.copy, width, height, inside.opaque);
    quad.clear = insideOutput(quad.copy, width, height, inside.clear);
  } else {
    const SDL_Color tint{255, 255, 255, quad.alpha};
    quad.corners[0] = {t.apply(box.x, box.y), tint, {0, 0}};
    quad.corners[1] = {t.apply(box.x + box.w, box.y), tint, {1, 0}};
    quad.corners[2] = {t.apply(box.x + box.w, box.y + box.h), tint, {1, 1}};
    quad.corners[3] = {t.apply(box.x, box.y + box.h), tint, {0, 1}};
    quad.pixels = pixels;
  }
  emit(quad);
}

void Canvas::texture(SDL_Texture* texture, const SDL_FRect& box) {
  if (texture == nullptr || !visible(box)) return;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  drawVisibleQuad(texture, width, height, box, false);
}

bool Canvas::drawTurnedAsOne(const ui::LookData& look, ui::Color tint, const std::function<void()>& draw) {
  const Transform& t = state_.transform;
  if (!resampler_.onSoftwareRenderer() || upright(t) || state_.alpha < 1) return false;
  FlatLook& flat = flatLook(look, tint, roundedScale(std::hypot(t.a, t.b), kTurnedScaleSteps),
                            roundedScale(std::hypot(t.c, t.d), kTurnedScaleSteps), draw);
  flat.picture.lastFrame = frame_;
  if (!flat.picture.texture) return false;
  if (visible(flat.box)) drawVisibleQuad(flat.picture, flat.box);
  return true;
}

Canvas::FlatLook& Canvas::flatLook(const ui::LookData& look, ui::Color tint, float scaleX, float scaleY,
                                   const std::function<void()>& draw) {
  const bool grayed = state_.grayed;
  for (FlatLook& kept : flatLooks_) {
    if (kept.scaleX == scaleX && kept.scaleY == scaleY && kept.grayed == grayed && kept.tint == tint &&
        kept.look == look) {
      return kept;
    }
  }
  // Drawn upright at the rounded scales, everywhere seen and nothing covering it, into a list.
  std::vector<DrawnQuad> parts;
  const State state = state_;
  const SDL_Rect output = output_;
  std::vector<DrawnQuad>* const deferred = deferred_;
  std::vector<DrawnQuad>* const recorded = recorded_;
  std::vector<SDL_Rect> occluders = std::move(occluders_);
  occluders_.clear();
  state_ = State{};
  state_.transform = Transform::scaling(scaleX, scaleY);
  state_.grayed = grayed;
  constexpr int kFar = 1 << 20;
  output_ = {-kFar, -kFar, 2 * kFar, 2 * kFar};
  deferred_ = &parts;
  recorded_ = nullptr;
  draw();
  deferred_ = deferred;
  recorded_ = recorded;
  output_ = output;
  occluders_ = std::move(occluders);
  state_ = state;
  FlatLook flat{look, tint, grayed, scaleX, scaleY, {0, 0, 0, 0}, {}};
  SDL_Rect bounds{0, 0, 0, 0};
  if (SurfacePtr picture = flattened(renderer_, parts, bounds)) {
    flat.picture = keep(std::move(picture), false, true);
    flat.box = {static_cast<float>(bounds.x) / scaleX, static_cast<float>(bounds.y) / scaleY,
                static_cast<float>(bounds.w) / scaleX, static_cast<float>(bounds.h) / scaleY};
  }
  applyClip();  // reading the parts through a render target left the output's clip
  flat.picture.lastFrame = frame_;
  flatLooks_.push_back(std::move(flat));
  return flatLooks_.back();
}

Canvas::CachedTexture* Canvas::find(const std::string& key) {
  auto found = textures_.find(key);
  if (found == textures_.end()) return nullptr;
  found->second.lastFrame = frame_;
  return &found->second;
}

TexturePtr Canvas::textureOf(const SDL_Surface& surface, bool mayCover) const {
  // On the software renderer the game copies a cover itself, from its texture's pixels.
  if (resampler_.onSoftwareRenderer() && mayCover && surface.format->format == SDL_PIXELFORMAT_ARGB8888) {
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         surface.w, surface.h));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch) == 0) {
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
      return texture;
    }
  }
  return TexturePtr(SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(&surface)));
}

Canvas::CachedTexture Canvas::keep(SurfacePtr surface, bool grayed, bool keepPixels) {
  CachedTexture entry;
  entry.lastFrame = frame_;
  entry.id = nextPictureId_++;
  if (surface && grayed) surface = desaturated(surface.get());
  if (surface) {
    entry.inside = {opaqueInside(surface.get()), clearInside(surface.get())};
    entry.texture = textureOf(*surface, entry.inside.opaque.w > 0);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.opaque = entry.inside.opaque.w == surface->w && entry.inside.opaque.h == surface->h;
    if (keepPixels) entry.pixels = std::move(surface);
  }
  return entry;
}

void Canvas::text(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                  ui::VAlign verticalAlign, bool wrap) {
  if (text.empty() || state_.alpha <= 0) return;
  const float scale = pixelScale();
  if (scale <= 0) return;
  TextPixels pixels;
  pixels.pixelSize = std::max(1, roundedInt(static_cast<float>(style.pixelSize) * scale));
  pixels.color = style.color;
  pixels.bold = style.bold;
  pixels.italic = style.italic;
  pixels.align = style.align;
  pixels.lineSpacing = roundedLong(style.lineSpacing * scale);
  pixels.wrapPixels = wrap ? static_cast<int>(std::floor(box.w * scale)) + 1 : 0;
  pixels.stroked = style.strokeColor.has_value();
  pixels.strokeColor = style.strokeColor.value_or(ui::Color{0, 0, 0, 0});
  pixels.strokeWidth = roundedInt(static_cast<float>(style.strokeWidth) * scale);
  pixels.grayed = state_.grayed;
  TextEntry* entry = textEntry(TextLookView{text, style.font, pixels}, style, scale, box);
  if (entry == nullptr) return;
  CachedTexture* cached = &entry->second;
  cached->lastFrame = frame_;
  if (!cached->texture) return;
  const float w = static_cast<float>(cached->width) / scale;
  const float h = static_cast<float>(cached->height) / scale;
  float x = box.x;
  if (style.align == ui::HAlign::Center) x = box.x + (box.w - w) / 2;
  if (style.align == ui::HAlign::Right) x = box.x + box.w - w;
  float y = box.y;
  if (verticalAlign == ui::VAlign::Middle) y = box.y + (box.h - h) / 2;
  if (verticalAlign == ui::VAlign::Bottom) y = box.y + box.h - h;
  // Whole output pixels keep glyphs sharp when the transform is a plain scale.
  const Transform& t = state_.transform;
  if (t.axisAligned() && t.a != 0 && t.d != 0) {
    const SDL_FPoint at = t.apply(x, y);
    x = (static_cast<float>(roundedLong(at.x)) - t.tx) / t.a;
    y = (static_cast<float>(roundedLong(at.y)) - t.ty) / t.d;
  }
  drawQuad(*cached, {x, y, w, h});
}

Canvas::TextEntry* Canvas::textEntry(const TextLookView& look, const TextStyle& style, float scale,
                                     const SDL_FRect& box) {
  if (TextEntry* const* kept = textOrder_.next([&look](TextEntry* e) { return TextLookEqual{}(e->first, look); }))
    return *kept;
  auto found = texts_.find(look);
  if (found == texts_.end()) {
    // Text may run past its box, though not by more than a font size per byte;
    // further outside the view it is not even rendered.
    const float reach =
        std::max({box.w, box.h, static_cast<float>(look.text.size()) * static_cast<float>(style.pixelSize)});
    if (!visible({box.x - reach, box.y - reach, box.w + 2 * reach, box.h + 2 * reach})) return nullptr;
    TextStyle rendered = style;
    rendered.pixelSize = look.pixels.pixelSize;
    rendered.lineSpacing = style.lineSpacing * scale;
    rendered.strokeWidth = look.pixels.strokeWidth;
    found = texts_
                .emplace(TextLook{std::string(look.text), std::string(look.font), look.pixels},
                         keep(text_.render(look.text, rendered, look.pixels.wrapPixels), look.pixels.grayed))
                .first;
  }
  textOrder_.keep(&*found);
  return &*found;
}

bool Canvas::image(const std::filesystem::path& file, const SDL_FRect& box) {
  const std::string name = file.string();
  auto loaded = images_.find(name);
  if (loaded == images_.end()) {
    SurfacePtr surface(IMG_Load(name.c_str()));
    if (!surface) engine::logWarning("canvas: cannot read image " + name + ": " + IMG_GetError());
    loaded = images_.emplace(name, std::move(surface)).first;
  }
  if (!loaded->second) return false;
  const std::string key = "i|" + name + "|" + std::to_string(state_.grayed);
  CachedTexture* cached = find(key);
  if (cached == nullptr) {
    SurfacePtr copy(SDL_ConvertSurfaceFormat(loaded->second.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    cached = &textures_.insert_or_assign(key, keep(std::move(copy), state_.grayed)).first->second;
  }
  drawQuad(*cached, box);
  return true;
}

void Canvas::endFrame() {
  ++frame_;
  textOrder_.restart();
  shapeOrder_.restart();
  // The drawing order's memos point at kept shape pictures.
  if (evictOverBudget(shapes_, shapeBytes_, budget(kShapeBudgetBytes))) shapeOrder_.forget();
  evictOverBudget(turnedShapes_, turnedShapeBytes_, budget(kTurnedShapeBudgetBytes));
  evictOverBudget(turned_, turnedBytes_, budget(kTurnedCopyBudgetBytes));
  if (frame_ % 60 != 0) return;
  const auto old = [&](const auto& entry) { return frame_ - entry.second.lastFrame > kTextureLifetimeFrames; };
  std::erase_if(textures_, old);
  if (std::erase_if(texts_, old) > 0) textOrder_.forget();
  if (evictOld(shapes_, shapeBytes_, kTextureLifetimeFrames)) shapeOrder_.forget();
  evictOld(turnedShapes_, turnedShapeBytes_, kTurnedLifetimeFrames);
  evictOld(turned_, turnedBytes_, kTurnedLifetimeFrames);
  std::erase_if(flatLooks_, [&](const FlatLook& flat) {
    return frame_ - flat.picture.lastFrame > kTextureLifetimeFrames;
  });
}

std::size_t Canvas::budget(std::size_t designBytes) const {
  // Pictures grow with the output: a room needs more at a larger scale.
  const double outputArea = static_cast<double>(output_.w) * output_.h;
  const double scale = std::max(1.0, outputArea / (static_cast<double>(kDesignWidth) * kDesignHeight));
  return static_cast<std::size_t>(static_cast<double>(designBytes) * scale);
}

bool Canvas::keepsTurned(const SDL_FRect& bounds, std::size_t kept, std::size_t designBudget) const {
  const double bytes = static_cast<double>(bounds.w) * bounds.h * 4;
  return bytes <= static_cast<double>(budget(kLargestTurnedBytes)) &&
         static_cast<double>(kept) + bytes <= static_cast<double>(budget(designBudget));
}

std::size_t Canvas::keptBytes() const {
  std::size_t bytes = shapeBytes_ + turnedShapeBytes_ + turnedBytes_;
  for (const auto& entry : textures_) bytes += entry.second.bytes();
  for (const auto& entry : texts_) bytes += entry.second.bytes();
  for (const FlatLook& flat : flatLooks_) bytes += flat.picture.bytes();
  return bytes;
}

void Canvas::forgetPictures() {
  textures_.clear();
  texts_.clear();
  textOrder_.forget();
  shapes_.clear();
  shapeOrder_.forget();
  shapeBytes_ = 0;
  turnedShapes_.clear();
  turnedShapeBytes_ = 0;
  turned_.clear();
  turnedBytes_ = 0;
  flatLooks_.clear();
  images_.clear();
}

template <class Pictures>
bool Canvas::evictOverBudget(Pictures& kept, std::size_t& bytes, std::size_t budget) {
  if (bytes <= budget) return false;
  // Pictures drawn in this frame or the last one stay: the frame shown may still use them.
  std::vector<typename Pictures::iterator> unused;
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->second.lastFrame < frame_ - 1) unused.push_back(it);
  }
  std::sort(unused.begin(), unused.end(),
            [](const auto& a, const auto& b) { return a->second.lastFrame < b->second.lastFrame; });
  bool freed = false;
  for (auto it : unused) {
    if (bytes <= budget) break;
    bytes -= it->second.bytes();
    kept.erase(it);
    freed = true;
  }
  return freed;
}

template <class Pictures>
bool Canvas::evictOld(Pictures& kept, std::size_t& bytes, std::int64_t lifetimeFrames) {
  bool freed = false;
  for (auto it = kept.begin(); it != kept.end();) {
    if (frame_ - it->second.lastFrame > lifetimeFrames) {
      bytes -= it->second.bytes();
      it = kept.erase(it);
      freed = true;
    } else {
      ++it;
    }
  }
  return freed;
}

std::size_t Canvas::TurnedKeyHash::operator()(const TurnedKey& key) const {
  return detail::mix(detail::mix(std::size_t{0}, static_cast<std::size_t>(key.picture)), key.turn);
}

}  // namespace desktop
