/*
 * Works out from SDL_VIDEODRIVER, DISPLAY and WAYLAND_DISPLAY whether a screen is needed and
 * named, and words the error if there is none. An empty message means nothing to report. The
 * environment is read anew on each call, so a later change to it changes the answers.
 */
#include "desktop/display.h"

#include <SDL.h>

#include <string_view>

namespace desktop {
namespace {

std::string_view environment(const char* name) {
  const char* value = SDL_getenv(name);
  return value != nullptr ? value : "";
}

std::string_view chosenDriver() { return environment("SDL_VIDEODRIVER"); }

bool showsOnADisplay(std::string_view driver) { return driver == "x11" || driver == "wayland"; }

// Unset counts as needing a display; a driver such as "dummy" does not.
bool needsDisplay() { return chosenDriver().empty() || showsOnADisplay(chosenDriver()); }

// "DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0" or both joined by " or "; empty: neither is set.
std::string namedDisplays() {
  std::string names;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const std::string_view value = environment(variable);
    if (value.empty()) continue;
    if (!names.empty()) names += " or ";
    names += std::string(variable) + "=" + std::string(value);
  }
  return names;
}

}  // namespace

std::string missingDisplay() {
  if (!needsDisplay() || !namedDisplays().empty()) return {};
  return "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string unreachableDisplay(bool started) {
  if (!needsDisplay())
    return started ? std::string() : std::string("no display available: ") + SDL_GetError();
  // A start that ended on some other driver, say "offscreen", is still reported, because no
  // display was reached.
  const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
  if (driver != nullptr && showsOnADisplay(driver)) return {};
  return "no display available: cannot connect to the display " + namedDisplays() +
         " (set SDL_VIDEODRIVER to choose another video driver)";
}

bool messageBoxesShowable() { return needsDisplay() && !namedDisplays().empty(); }

}  // namespace desktop
