// Turned quads of pictures whose pixels the game holds, resampled by the game.
// SDL's software renderer draws a blended textured triangle through its general
// per-pixel path, several times slower: this is for pictures too large to keep
// turned copies of. Where the game can reach the pixels the renderer draws on,
// it blends the picture straight into them; else it resamples into a scratch
// picture that SDL copies with its plain blitter. There it also copies the
// opaque covers a redrawn area starts from, which SDL converts pixel by pixel.
#pragma once

#include <SDL.h>

#include "desktop/drawn_quad.h"
#include "desktop/sdl_handles.h"

namespace desktop {

class TurnedResampler {
 public:
  // Borrows the renderer, which must outlive the resampler, and `drawnOn`, the surface a
  // software renderer made with SDL_CreateSoftwareRenderer draws on, when it is one. A
  // software renderer of a window draws on the window's surface.
  explicit TurnedResampler(SDL_Renderer* renderer, SDL_Surface* drawnOn = nullptr);

  // Draws `quad`, whose corners are the picture's top-left, top-right, bottom-right and
  // bottom-left as the canvas makes them, from `pixels` (the picture's ARGB pixels) inside the
  // renderer's clip, each output pixel taking the picture's pixel nearest its centre; false
  // when it cannot, and then nothing was drawn.
  bool draw(const DrawnQuad& quad, const SDL_Surface& pixels);
  // Copies `quad`, a plain copy at its own size whose pixels inside the renderer's clip are all
  // opaque, from the pixels of its texture, which must be a streaming one of ARGB pixels; false
  // when it cannot, and then nothing was drawn.
  bool copyOpaque(const DrawnQuad& quad);
  // Whether the renderer is SDL's software one, which resamples a blended triangle far slower than
  // the game does.
  bool onSoftwareRenderer() const { return software_; }

 private:
  // The surface the renderer draws on now, when the game may blend into it itself: SDL's software
  // renderer drawing on a 32-bit RGB surface or window, in its whole, unscaled output.
  SDL_Surface* output();
  // A scratch picture of at least this size; null when SDL cannot make one.
  SDL_Texture* scratch(int width, int height);

  SDL_Renderer* renderer_;
  SDL_Surface* drawnOn_;
  bool software_ = false;
  TexturePtr scratch_;
  int scratchWidth_ = 0;
  int scratchHeight_ = 0;
};

// The ARGB pixels of `texture`, read back through a render target of `renderer`;
// null when the renderer cannot.
SurfacePtr readPixels(SDL_Renderer* renderer, SDL_Texture* texture);

}  // namespace desktop
