// Turned quads of pictures whose pixels the game holds, resampled by the game
// into a scratch picture that SDL copies with its plain blitter. SDL's software
// renderer draws a blended textured triangle through its general per-pixel path,
// several times slower: this is for pictures too large to keep turned copies of.
#pragma once

#include <SDL.h>

#include "desktop/drawn_quad.h"
#include "desktop/sdl_handles.h"

namespace desktop {

class TurnedResampler {
 public:
  // Borrows the renderer, which must outlive the resampler.
  explicit TurnedResampler(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws `quad`, whose corners are the picture's top-left, top-right, bottom-right and
  // bottom-left as the canvas makes them, from `pixels` (the picture's ARGB pixels) inside the
  // renderer's clip, each output pixel taking the picture's pixel nearest its centre; false
  // when it cannot, and then nothing was drawn.
  bool draw(const DrawnQuad& quad, const SDL_Surface& pixels);

 private:
  // A scratch picture of at least this size; null when SDL cannot make one.
  SDL_Texture* scratch(int width, int height);

  SDL_Renderer* renderer_;
  TexturePtr scratch_;
  int scratchWidth_ = 0;
  int scratchHeight_ = 0;
};

// The ARGB pixels of `texture`, read back through a render target of `renderer`;
// null when the renderer cannot.
SurfacePtr readPixels(SDL_Renderer* renderer, SDL_Texture* texture);

}  // namespace desktop
