// Prints the display's OpenGL renderer (empty when it has none), for the game
// window, which asks before it lets OpenGL into its own process.
#include <cstdio>

#include "desktop/gl_renderer_name.h"

int main() {
  std::puts(desktop::openGlRendererName().c_str());
  return 0;
}
