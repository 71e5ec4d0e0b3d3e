// Test helper: a canvas drawing into a 200 x 100 picture with SDL's software
// renderer, recording the quads it gives SDL.
#pragma once

#include <vector>

#include "desktop/canvas.h"
#include "desktop/sdl_handles.h"
#include "desktop/text_renderer.h"
#include "engine/scoped_env.h"

namespace desktop::testing {

struct SoftwareCanvas {
  SoftwareCanvas() { canvas.recordQuads(&quads); }

  // One frame: a black background, then `draw`; returns the quads given to SDL.
  template <class Draw>
  std::vector<Canvas::DrawnQuad> frame(Draw draw) {
    quads.clear();
    canvas.resetTransform();
    canvas.clear({0, 0, 0, 255});
    draw();
    SDL_RenderPresent(renderer.get());
    canvas.endFrame();
    return quads;
  }

  // Set before the text renderer's font thread starts: a setenv while it reads
  // the environment can crash it.
  testing_support::ScopedEnv videoDriver{"SDL_VIDEODRIVER", "dummy"};
  SdlSubsystem sdl{0};
  TextRenderer text;
  SurfacePtr picture = makeArgbSurface(200, 100);
  RendererPtr renderer{SDL_CreateSoftwareRenderer(picture.get())};
  Canvas canvas{renderer.get(), text, picture.get()};
  std::vector<Canvas::DrawnQuad> quads;
};

}  // namespace desktop::testing
