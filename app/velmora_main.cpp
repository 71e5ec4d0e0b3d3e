// Entry point of the game window. Until the game layers exist it runs the
// engine headless for a moment and says so.
#include <cstdio>
#include <string>

#include "engine/engine.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help") {
      std::puts("usage: velmora [--help]");
      return 0;
    }
  }
  engine::Engine engine;
  engine.advance(1.0);
  std::printf("Velmora %s: the engine layer runs (%lld frames in one virtual second).\n",
              engine.application().version.c_str(), static_cast<long long>(engine.frameCount()));
  std::puts("The game itself is not built yet: there is no window or level to play so far.");
  return 0;
}
