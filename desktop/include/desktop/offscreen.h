// Screenshots of a UI tree without a window: SDL's software renderer drawing
// on a memory surface, saved as PNG. Works with no video driver at all.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/sdl_handles.h"
#include "desktop/text_renderer.h"
#include "ui/object.h"

namespace desktop {

class Canvas;
class TreeRenderer;

class OffscreenRenderer {
 public:
  // Keeps the fonts, the picture and its canvas (with the canvas's cached
  // textures) for every picture it takes; a new size makes a new canvas.
  OffscreenRenderer();
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  void setBackground(ui::Color color) { background_ = color; }
  // `root`'s tree drawn letterboxed into a new width x height ARGB surface
  // owned by the caller: the design box is `root`'s size (the design
  // resolution when it has none). Null when SDL cannot make the surface.
  SurfacePtr render(const ui::Object& root, int width, int height);
  // Renders and writes a PNG; false with `error` set on failure.
  bool renderToPng(const ui::Object& root, const std::filesystem::path& path, int width, int height,
                   std::string* error = nullptr);

 private:
  // Draws into the kept picture; null when it cannot be made.
  SDL_Surface* draw(const ui::Object& root, int width, int height);

  SdlSubsystem sdl_;
  TextRenderer text_;
  bool imageStarted_ = false;
  ui::Color background_{0, 0, 0, 255};
  SurfacePtr picture_;
  RendererPtr renderer_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<TreeRenderer> tree_;
};

// One-off screenshot with a temporary OffscreenRenderer.
bool renderToPng(const ui::Object& root, const std::filesystem::path& path, int width, int height,
                 std::string* error = nullptr);

}  // namespace desktop
