/*
 * Reads the name of the OpenGL renderer through a throwaway hidden window and tells from such a
 * name whether drawing is done in software. An empty name means that a step on the way failed, and
 * it does not count as software.
 */
#include "desktop/gl_renderer_name.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "desktop/sdl_handles.h"

namespace desktop {

bool isSoftwareRasteriser(std::string_view openGlRenderer) {
  std::string name(openGlRenderer);
  // The names below are lower case to match this. "llvmpipe (LLVM, 256 bits)" is found by its
  // first word.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 4> kRasterisers{"llvmpipe", "softpipe", "swrast",
                                                         "software rasterizer"};
  return std::any_of(kRasterisers.begin(), kRasterisers.end(),
                     [&name](std::string_view r) { return name.find(r) != std::string::npos; });
}

std::string openGlRendererName() {
  SdlSubsystem video(SDL_INIT_VIDEO);
  if (!video.ok()) return {};
  WindowPtr window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  SDL_GLContext context = window ? SDL_GL_CreateContext(window.get()) : nullptr;
  if (context == nullptr) return {};
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  std::string renderer = name != nullptr ? reinterpret_cast<const char*>(name) : "";
  // The name was copied above because its storage belongs to the context. The window and then the
  // video subsystem go afterwards, in reverse order of declaration.
  SDL_GL_DeleteContext(context);
  return renderer;
}

}  // namespace desktop
