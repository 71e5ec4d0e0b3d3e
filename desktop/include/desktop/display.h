// Where the game window can appear: on the display that DISPLAY or
// WAYLAND_DISPLAY names, unless the player chose a video driver with
// SDL_VIDEODRIVER (which may need no display at all). SDL would otherwise
// fall back to a driver with no window on any screen.
#pragma once

#include <string>

namespace desktop {

// Before SDL's video starts: why no display can be reached, or empty.
std::string missingDisplay();
// After SDL's video started (`started`) or failed to: why the window would not
// be shown on a real display, naming the display; empty when it will be.
std::string unreachableDisplay(bool started);
// Whether a message box may be shown: no driver was chosen, or one that shows
// windows on a display, and a display is named.
bool messageBoxesShowable();

}  // namespace desktop
