// A message the player must not miss, in a box of its own over the game window.
#pragma once

#include <SDL.h>

#include <string>

namespace desktop {

// Shows a warning box and waits until the player closes it; `parent` may be null.
// Returns false when no box could be shown.
bool showWarningBox(SDL_Window* parent, const std::string& title, const std::string& text);

}  // namespace desktop
