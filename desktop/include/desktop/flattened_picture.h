// Upright quads flattened into one picture, as they would lie blended over
// whatever is below: a look of several primitives drawn turned is then one
// picture to resample instead of one per primitive.
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/drawn_quad.h"
#include "desktop/sdl_handles.h"

namespace desktop {

// One transparent ARGB picture of the output pixels `quads` cover (`bounds` gets
// where it lies), each quad blended over those before it with its alpha and
// clip, reading textures through `renderer`. Null when a quad is not a fill or
// an upright copy (turned, or blended otherwise), when they cover nothing, or
// when a texture cannot be read.
SurfacePtr flattened(SDL_Renderer* renderer, const std::vector<DrawnQuad>& quads, SDL_Rect& bounds);

}  // namespace desktop
