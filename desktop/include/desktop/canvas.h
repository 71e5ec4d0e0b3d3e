// Draws shapes, text and images on an SDL_Renderer in local coordinates, with a
// transform, an alpha, a grayed (desaturated) mode and a clip rectangle that
// save() and restore() keep on a stack. Each shape and text is rendered once
// per look and output size into a kept texture and drawn as one quad; nothing
// outside the output (or the clip) is drawn or rendered.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desktop/sdl_handles.h"
#include "desktop/shape_raster.h"
#include "desktop/shapes.h"
#include "desktop/text_renderer.h"
#include "desktop/transform.h"
#include "ui/format/basic_types.h"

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
  void shape(const Shape& shape);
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

  // Frees cached textures not drawn for a while, and the least recently drawn
  // shapes beyond a memory budget; call once per frame.
  void endFrame();

  // A quad as the canvas gave it to SDL: without a texture a rect `fill`ed
  // into `copy`; with one a copy into `copy` when `copied`, else the four
  // `corners`; with the alpha and the clip in force.
  struct DrawnQuad {
    SDL_Texture* texture = nullptr;
    bool copied = false;
    SDL_Rect copy{0, 0, 0, 0};
    SDL_Vertex corners[4]{};
    Uint8 alpha = 255;
    SDL_Color fill{0, 0, 0, 0};
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
  };
  // For benchmarks: every quad drawn from now on is appended to `quads` (null: none).
  void recordQuads(std::vector<DrawnQuad>* quads) { recorded_ = quads; }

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
  void drawQuad(SDL_Texture* texture, const SDL_FRect& box);
  // An upright rect of one colour needs no picture: SDL fills it.
  void fillPlainRect(const SDL_FRect& box, ui::Color color);
  void applyClip();
  // Whether any of the local box lies inside the output and the clip.
  bool visible(const SDL_FRect& box) const;
  void evictShapesOverBudget();
  // The cached texture for `key`, or null (then store() one).
  CachedTexture* find(const std::string& key);
  // Keeps a texture of `surface` (desaturated when grayed); null surface: none.
  CachedTexture* store(const std::string& key, SurfacePtr surface);

  SDL_Renderer* renderer_;
  TextRenderer& text_;
  State state_;
  std::vector<State> saved_;
  std::unordered_map<std::string, CachedTexture> textures_;
  std::unordered_map<ShapeLook, CachedTexture, ShapeLookHash> shapes_;
  std::size_t shapeBytes_ = 0;
  SDL_Rect output_{0, 0, 0, 0};
  std::vector<DrawnQuad>* recorded_ = nullptr;
  std::unordered_map<std::string, SurfacePtr> images_;  // by file; null: unreadable
  std::int64_t frame_ = 0;
};

// A grayscale copy of an ARGB surface, alpha kept.
SurfacePtr desaturated(SDL_Surface* surface);
// The gray of a colour (ITU-R BT.601 luma), alpha kept.
ui::Color desaturated(ui::Color color);

}  // namespace desktop
