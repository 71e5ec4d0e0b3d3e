#include "desktop/canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace desktop {
namespace {

constexpr std::int64_t kTextureLifetimeFrames = 300;

std::string colorKey(ui::Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}

SDL_FRect outputBounds(const Transform& t, const SDL_FRect& box) {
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

Canvas::Canvas(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
void Canvas::resetTransform(const Transform& base) { state_.transform = base; }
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
                   static_cast<Uint8>(std::lround(c.a * std::clamp(state_.alpha, 0.0f, 1.0f)))};
}

int Canvas::segmentsFor(const SDL_FRect& box) const {
  const float radius = std::max(box.w, box.h) / 2 * pixelScale();
  return std::clamp(static_cast<int>(radius * 1.5f) + 12, 24, 160);
}

void Canvas::fillTriangles(const Path& points, const std::vector<int>& indices, ui::Color color,
                           bool fadeOddPoints) {
  if (indices.empty()) return;
  const SDL_Color vertex = vertexColor(color);
  if (vertex.a == 0) return;
  SDL_Color faded = vertex;
  faded.a = 0;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool fade = fadeOddPoints && i % 2 == 1;
    vertices.push_back({state_.transform.apply(points[i].x, points[i].y), fade ? faded : vertex, {0, 0}});
  }
  // Slivers of no area make the software rasteriser draw stray lines.
  std::vector<int> kept;
  kept.reserve(indices.size());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const SDL_FPoint a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                     c = vertices[indices[i + 2]].position;
    if (std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) < 1e-3f) continue;
    kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  if (kept.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), kept.data(),
                     static_cast<int>(kept.size()));
}

void Canvas::fillPath(const Path& path, ui::Color color) {
  fillTriangles(path, triangulate(path), color);
  const float scale = pixelScale();
  if (scale <= 0) return;
  const Strip fringe = fringePath(path, 1.0f / scale);
  fillTriangles(fringe.points, fringe.indices, color, true);
}

void Canvas::clear(ui::Color color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void Canvas::fillRect(const SDL_FRect& box, ui::Color color, float radius) {
  fillPath(rectPath(box, radius, segmentsFor(box)), color);
}

void Canvas::strokeRect(const SDL_FRect& box, ui::Color color, float width, float radius) {
  // The outline lies inside the box, as a frame drawn by a designer would.
  const float inset = width / 2;
  const SDL_FRect inner{box.x + inset, box.y + inset, box.w - width, box.h - width};
  const Strip strip =
      strokePath(rectPath(inner, std::max(0.0f, radius - inset), segmentsFor(box)), width, true);
  fillTriangles(strip.points, strip.indices, color);
}

void Canvas::fillEllipse(const SDL_FRect& box, ui::Color color) {
  fillPath(ellipsePath(box, segmentsFor(box)), color);
}

void Canvas::strokeEllipse(const SDL_FRect& box, ui::Color color, float width) {
  const float inset = width / 2;
  const SDL_FRect inner{box.x + inset, box.y + inset, box.w - width, box.h - width};
  const Strip strip = strokePath(ellipsePath(inner, segmentsFor(box)), width, true);
  fillTriangles(strip.points, strip.indices, color);
}

void Canvas::fillPolygon(const Path& points, ui::Color color) { fillPath(points, color); }

void Canvas::strokePolygon(const Path& points, ui::Color color, float width, bool closed) {
  const Strip strip = strokePath(points, width, closed);
  fillTriangles(strip.points, strip.indices, color);
}

void Canvas::line(SDL_FPoint from, SDL_FPoint to, ui::Color color, float width) {
  strokePolygon({from, to}, color, width, false);
}

void Canvas::drawQuad(SDL_Texture* texture, const SDL_FRect& box) {
  const SDL_Color tint = vertexColor(ui::Color{255, 255, 255, 255});
  if (tint.a == 0) return;
  const Transform& t = state_.transform;
  const SDL_Vertex vertices[4] = {
      {t.apply(box.x, box.y), tint, {0, 0}},
      {t.apply(box.x + box.w, box.y), tint, {1, 0}},
      {t.apply(box.x + box.w, box.y + box.h), tint, {1, 1}},
      {t.apply(box.x, box.y + box.h), tint, {0, 1}},
  };
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void Canvas::texture(SDL_Texture* texture, const SDL_FRect& box) {
  if (texture != nullptr) drawQuad(texture, box);
}

Canvas::CachedTexture* Canvas::find(const std::string& key) {
  auto found = textures_.find(key);
  if (found == textures_.end()) return nullptr;
  found->second.lastFrame = frame_;
  return &found->second;
}

Canvas::CachedTexture* Canvas::store(const std::string& key, SurfacePtr surface) {
  CachedTexture entry;
  entry.lastFrame = frame_;
  if (surface && state_.grayed) surface = desaturated(surface.get());
  if (surface) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    entry.width = surface->w;
    entry.height = surface->h;
  }
  return &textures_.insert_or_assign(key, std::move(entry)).first->second;
}

void Canvas::text(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                  ui::VAlign verticalAlign, bool wrap) {
  if (text.empty() || state_.alpha <= 0) return;
  const float scale = pixelScale();
  if (scale <= 0) return;
  TextStyle pixels = style;
  pixels.pixelSize = std::max(1, static_cast<int>(std::lround(style.pixelSize * scale)));
  pixels.lineSpacing = style.lineSpacing * scale;
  pixels.strokeWidth = static_cast<int>(std::lround(style.strokeWidth * scale));
  const int wrapPixels = wrap ? static_cast<int>(std::floor(box.w * scale)) + 1 : 0;
  std::string key = "t|";
  key.append(text);
  key += "|" + pixels.font + "|" + std::to_string(pixels.pixelSize) + "|" + colorKey(pixels.color) + "|" +
         std::to_string(pixels.bold) + std::to_string(pixels.italic) +
         std::to_string(static_cast<int>(pixels.align)) + "|" +
         std::to_string(std::lround(pixels.lineSpacing)) + "|" + std::to_string(wrapPixels) + "|" +
         (pixels.strokeColor ? colorKey(*pixels.strokeColor) : "-") + std::to_string(pixels.strokeWidth) +
         "|" + std::to_string(state_.grayed);
  CachedTexture* cached = find(key);
  if (cached == nullptr) cached = store(key, text_.render(text, pixels, wrapPixels));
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
  if (state_.transform.axisAligned()) {
    const SDL_FPoint at = state_.transform.apply(x, y);
    const SDL_FPoint snapped{std::round(at.x), std::round(at.y)};
    const Transform back = state_.transform.inverse();
    const SDL_FPoint local = back.apply(snapped.x, snapped.y);
    x = local.x;
    y = local.y;
  }
  drawQuad(cached->texture.get(), {x, y, w, h});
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
    cached = store(key, std::move(copy));
  }
  if (cached->texture) drawQuad(cached->texture.get(), box);
  return true;
}

void Canvas::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  std::erase_if(textures_,
                [&](const auto& entry) { return frame_ - entry.second.lastFrame > kTextureLifetimeFrames; });
}

}  // namespace desktop
