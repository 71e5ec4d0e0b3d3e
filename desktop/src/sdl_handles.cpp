/*
 * Creates cleared ARGB surfaces and counts the live SDL subsystem handles, so that SDL shuts down
 * with the last one.
 */
#include "desktop/sdl_handles.h"

namespace desktop {

SurfacePtr makeArgbSurface(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface) {
    SDL_FillRect(surface.get(), nullptr, 0);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
  }
  return surface;
}

namespace {
int liveSubsystems = 0;  // SDL_Quit runs when the last one goes
}

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {
  // Failed starts are counted too, because the destructor counts down either way.
  ++liveSubsystems;
}

SdlSubsystem::~SdlSubsystem() {
  if (ok_) SDL_QuitSubSystem(flags_);
  if (--liveSubsystems == 0) SDL_Quit();
}

}  // namespace desktop
