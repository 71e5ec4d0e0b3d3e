// The OpenGL renderer of the display, which decides the game window's
// renderer: where OpenGL is a rasteriser on the CPU, SDL's software renderer
// draws the game faster and without the OpenGL driver's set-up and memory.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

// Whether an OpenGL renderer name (GL_RENDERER) names a rasteriser on the
// CPU: Mesa's llvmpipe, softpipe and swrast ("Software Rasterizer").
bool isSoftwareRasteriser(std::string_view openGlRenderer);

// The GL_RENDERER of an OpenGL context on the current display (a hidden
// one-pixel window), empty when there is none. Loads the OpenGL driver into
// the process for good: for a helper process (see RendererProbe).
std::string openGlRendererName();

}  // namespace desktop
