// The game in a window: the entry scene on the system clock, drawn and
// driven by the desktop host.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "desktop/sdl_mixer_audio_backend.h"
#include "desktop/window.h"
#include "engine/audio.h"
#include "engine/fatal_error.h"
#include "ui/ui.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), false, error);
  if (!options) {
    std::fprintf(stderr, "velmora: %s\n%s", error.c_str(), app::usage(false).c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::usage(false).c_str(), stdout);
    return 0;
  }
  try {
    auto window = desktop::Window::open({}, error);
    if (!window) {
      std::fprintf(stderr, "velmora: %s\n", error.c_str());
      return 1;
    }
    app::GameSession session(*options, false);
    session.engine().audio().setBackend(
        std::make_unique<desktop::SdlMixerAudioBackend>(options->assetsDir / "sounds"));
    session.start();
    engine::Engine& engine = session.engine();
    window->run(
        ui::Root::instance(), [&] { engine.tick(); },
        [&] { return engine.nextWorkTime() - engine.clock().now(); });
  } catch (const engine::FatalError& fatal) {
    std::fprintf(stderr, "velmora: %s\n", fatal.what());
    return 1;
  }
  return 0;
}
