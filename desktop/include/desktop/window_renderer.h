// The game window's renderer and the canvas and tree renderer that draw with
// it. Unless the player chose an SDL render driver (SDL_RENDER_DRIVER) or no
// probe program is given, it starts on SDL's software renderer and asks the
// probe program (RendererProbe) for the display's OpenGL renderer: a GPU's
// gets SDL's accelerated renderer, a rasteriser on the CPU keeps the software
// one. Without a probe SDL picks, the accelerated renderer first.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/canvas.h"
#include "desktop/renderer_probe.h"
#include "desktop/retained_frame.h"
#include "desktop/sdl_handles.h"
#include "desktop/text_renderer.h"
#include "desktop/tree_renderer.h"

namespace desktop {

class WindowRenderer {
 public:
  // Borrows the window and the text renderer for its life. Null with `error`
  // set when SDL can make no renderer for the window.
  static std::unique_ptr<WindowRenderer> open(SDL_Window* window, TextRenderer& text,
                                              const std::filesystem::path& probe, std::string& error);
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  SDL_Renderer* sdl() const { return renderer_.get(); }
  // Valid until the next settle().
  Canvas& canvas() { return *canvas_; }
  TreeRenderer& tree() { return *tree_; }
  // SDL's name of the renderer in use ("software", "opengl", ...).
  std::string name() const;
  // What the window shows; forgotten with each new renderer.
  RetainedFrame& retained() { return retained_; }
  // Whether the renderer keeps the pixels of the frame it showed (SDL's
  // software renderer does), so that a frame needs drawing only where it changed.
  bool keepsPixels() const { return keepsPixels_; }
  // Takes the probe's answer once it is there; call before drawing a frame.
  void settle();

 private:
  struct Private {};

 public:
  WindowRenderer(Private, SDL_Window* window, TextRenderer& text);

 private:
  // Makes a renderer of `flags` for the window, with a new canvas and tree renderer; false when SDL cannot.
  bool use(Uint32 flags);

  SDL_Window* window_;
  TextRenderer& text_;
  // Declared first, the renderer goes last: the canvas's textures belong to it.
  RendererPtr renderer_;
  std::unique_ptr<TreeRenderer> tree_;
  std::unique_ptr<Canvas> canvas_;
  bool keepsPixels_ = false;
  RetainedFrame retained_;
  std::unique_ptr<RendererProbe> probe_;
};

}  // namespace desktop
