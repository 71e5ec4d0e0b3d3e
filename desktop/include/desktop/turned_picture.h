// A picture drawn turned (or mirrored), made once per turn into an upright
// picture that SDL copies with its plain blitter, instead of resampling it with
// its triangle blitter each frame. Turns are rounded to a fraction of an output
// pixel at the picture's corners, so that the few turns of a wobble share
// pictures and no corner lands visibly away from where the exact turn puts it.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "desktop/sdl_handles.h"

namespace desktop {

// Steps per output pixel that a turned picture's edges are rounded to.
inline constexpr int kTurnStepsPerPixel = 2;

// The output vectors of a picture's top and left edges, in 1/kTurnStepsPerPixel
// pixels.
struct Turn {
  int topX = 0;
  int topY = 0;
  int leftX = 0;
  int leftY = 0;
  friend bool operator==(const Turn&, const Turn&) = default;
};

// The turn of a picture whose top-left, top-right and bottom-left corners land
// on these output points.
Turn turnOf(SDL_FPoint topLeft, SDL_FPoint topRight, SDL_FPoint bottomLeft);

// The upright picture a turn makes: its size, where the source's corners lie
// in it (top-left, top-right, bottom-right, bottom-left) and where its own 0,0
// lies from the source's centre, which the rounding leaves where it is.
struct TurnedFrame {
  SDL_FPoint corners[4]{};
  SDL_FPoint origin{0, 0};
  int width = 0;
  int height = 0;
};
TurnedFrame frameOf(const Turn& turn);

// A new picture of `source` turned by `turn`, drawn once through a render
// target of `renderer`, transparent around it; null when the renderer cannot
// draw into a texture.
TexturePtr turnedTexture(SDL_Renderer* renderer, SDL_Texture* source, const Turn& turn);

}  // namespace desktop
