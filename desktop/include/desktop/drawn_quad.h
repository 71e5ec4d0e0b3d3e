// A quad as the canvas gives it to SDL, so that it can be kept, compared with
// the same quad of another frame and given to SDL again.
#pragma once

#include <SDL.h>

#include <vector>

namespace desktop {

class TurnedResampler;

// Without a texture a rect `fill`ed into `copy`; with one a copy into `copy`
// when `copied`, else the four `corners`; with the alpha, the blend mode and
// the clip in force. `opaque`: output pixels it is known to paint with opaque
// pixels (inside its clip; empty: none known), and `clear`: output pixels it is
// known to leave as they were; both follow from the rest.
// `pixels`: the texture's pixels, when a turned quad is resampled by the game.
struct DrawnQuad {
  SDL_Texture* texture = nullptr;
  bool copied = false;
  SDL_Rect copy{0, 0, 0, 0};
  SDL_Vertex corners[4]{};
  Uint8 alpha = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Color fill{0, 0, 0, 0};
  bool clipped = false;
  SDL_Rect clip{0, 0, 0, 0};
  SDL_Rect opaque{0, 0, 0, 0};
  SDL_Rect clear{0, 0, 0, 0};
  const SDL_Surface* pixels = nullptr;
};

bool operator==(const DrawnQuad& a, const DrawnQuad& b);

// The pixels a rect holds.
inline long long areaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// The output pixels the quad may change (inside its clip); empty when none.
SDL_Rect coveredPixels(const DrawnQuad& quad);

// Gives the quad to SDL with whatever clip the renderer has; a turned quad with
// `pixels` through `resampler` when one is given.
void submit(SDL_Renderer* renderer, const DrawnQuad& quad, TurnedResampler* resampler);

// Gives the quads to SDL in order, each inside its clip and inside `within`
// when that is given, there from the topmost that paints all of it opaquely,
// and each only where it is not known to leave the pixels as they were;
// leaves the renderer unclipped.
void submitAll(SDL_Renderer* renderer, const std::vector<DrawnQuad>& quads, TurnedResampler* resampler,
               const SDL_Rect* within = nullptr);

}  // namespace desktop
