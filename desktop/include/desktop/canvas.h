// Draws shapes, text and images on an SDL_Renderer in local coordinates, with a
// transform, an alpha, a grayed (desaturated) mode and a clip rectangle that
// save() and restore() keep on a stack.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desktop/sdl_handles.h"
#include "desktop/shapes.h"
#include "desktop/text_renderer.h"
#include "desktop/transform.h"
#include "ui/package_data.h"

namespace desktop {

class Canvas {
 public:
  // Borrows both; they must outlive the canvas. Textures made here die with it.
  Canvas(SDL_Renderer* renderer, TextRenderer& text);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  TextRenderer& textRenderer() { return text_; }

  // ---- state
  void save();
  void restore();
  // Applies `local` inside the current transform.
  void transform(const Transform& local);
  void resetTransform(const Transform& base = {});
  const Transform& currentTransform() const { return state_.transform; }
  void multiplyAlpha(float alpha);
  float alpha() const { return state_.alpha; }
  void setGrayed(bool grayed) { state_.grayed = state_.grayed || grayed; }
  bool grayed() const { return state_.grayed; }
  // Narrows the clip to the output bounds of the local rectangle.
  void clip(const SDL_FRect& box);

  // ---- drawing, in local coordinates
  void clear(ui::Color color);
  void fillRect(const SDL_FRect& box, ui::Color color, float radius = 0);
  void strokeRect(const SDL_FRect& box, ui::Color color, float width, float radius = 0);
  void fillEllipse(const SDL_FRect& box, ui::Color color);
  void strokeEllipse(const SDL_FRect& box, ui::Color color, float width);
  void fillPolygon(const Path& points, ui::Color color);
  void strokePolygon(const Path& points, ui::Color color, float width, bool closed = true);
  void line(SDL_FPoint from, SDL_FPoint to, ui::Color color, float width);
  // Text placed in `box` by style.align and `verticalAlign`; the style's
  // pixelSize and stroke are in local units. Wraps at the box width when
  // `wrap` is set. Text is rendered at the output resolution.
  void text(std::string_view text, const TextStyle& style, const SDL_FRect& box, ui::VAlign verticalAlign,
            bool wrap);
  // Draws the whole texture stretched over `box`.
  void texture(SDL_Texture* texture, const SDL_FRect& box);
  // An image file (PNG and the other SDL_image formats), loaded once and kept.
  // Returns false when it cannot be read (warned once per file).
  bool image(const std::filesystem::path& file, const SDL_FRect& box);

  // Frees cached textures not drawn for a while; call once per frame.
  void endFrame();

  // Number of output pixels per local unit in the current transform.
  float pixelScale() const { return state_.transform.scaleFactor(); }

 private:
  struct State {
    Transform transform;
    float alpha = 1;
    bool grayed = false;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
  };
  struct CachedTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    std::int64_t lastFrame = 0;
  };

  SDL_Color vertexColor(ui::Color color) const;
  // `fadeOddPoints`: odd points get alpha 0 (for fringes).
  void fillTriangles(const Path& points, const std::vector<int>& indices, ui::Color color,
                     bool fadeOddPoints = false);
  // Fills the outline with a one-pixel soft edge.
  void fillPath(const Path& path, ui::Color color);
  void drawQuad(SDL_Texture* texture, const SDL_FRect& box);
  void applyClip();
  int segmentsFor(const SDL_FRect& box) const;
  // The cached texture for `key`, or null (then store() one).
  CachedTexture* find(const std::string& key);
  // Keeps a texture of `surface` (desaturated when grayed); null surface: none.
  CachedTexture* store(const std::string& key, SurfacePtr surface);

  SDL_Renderer* renderer_;
  TextRenderer& text_;
  State state_;
  std::vector<State> saved_;
  std::unordered_map<std::string, CachedTexture> textures_;
  std::unordered_map<std::string, SurfacePtr> images_;  // by file; null: unreadable
  std::int64_t frame_ = 0;
};

// A grayscale copy of an ARGB surface, alpha kept.
SurfacePtr desaturated(SDL_Surface* surface);
// The gray of a colour (ITU-R BT.601 luma), alpha kept.
ui::Color desaturated(ui::Color color);

}  // namespace desktop
