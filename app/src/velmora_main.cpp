// The game in a window: the entry scene on the system clock, drawn and
// driven by the desktop host.
#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "desktop/message_box.h"
#include "desktop/sdl_mixer_audio_backend.h"
#include "desktop/window.h"
#include "engine/audio.h"
#include "engine/fatal_error.h"
#include "engine/preferences.h"
#include "ui/ui.h"

namespace {

// Opens the sound device on another thread, off the path to the first frame
// (probing for a device can take a tenth of a second), and wakes the window
// when it is ready.
std::future<std::unique_ptr<desktop::SdlMixerAudioBackend>> openSound(std::filesystem::path soundsDir) {
  return std::async(std::launch::async, [soundsDir = std::move(soundsDir)] {
    auto backend = std::make_unique<desktop::SdlMixerAudioBackend>(soundsDir);
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
    return backend;
  });
}

}  // namespace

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
    // The session first: a second copy on the same data folder stops before it opens a window.
    app::GameSession session(*options, false);
    desktop::WindowOptions windowOptions;
    windowOptions.rendererProbe = VELMORA_GL_PROBE;
    auto window = desktop::Window::open(windowOptions, error);
    if (!window) {
      std::fprintf(stderr, "velmora: %s\n", error.c_str());
      return 1;
    }
    // Said once, before the first frame or when a write fails later; never after the window is gone.
    engine::PreferencesStore& preferences = session.engine().preferences();
    preferences.setUnsavedListener([&window](const std::string& reason) {
      desktop::showWarningBox(window->sdlWindow(), "Velmora",
                              "Your progress cannot be saved: " + reason +
                                  ".\n\nYou can go on playing, but nothing of this run will be kept.");
    });
    struct ListenerRemoval {
      engine::PreferencesStore& store;
      ~ListenerRemoval() { store.setUnsavedListener(nullptr); }
    } listenerRemoval{preferences};
    engine::Engine& engine = session.engine();
    // Without sound the device is not opened at all.
    auto sound = options->noSound ? decltype(openSound({})){} : openSound(options->assetsDir / "sounds");
    const int sceneListener =
        engine.addSceneLoadedListener([&window](const std::string&) { window->sceneLoaded(); });
    session.start();
    window->run(
        ui::Root::instance(),
        [&] {
          if (sound.valid() && sound.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            engine.audio().setBackend(sound.get());
          engine.tick();
        },
        [&] { return engine.nextWorkTime() - engine.clock().now(); });
    engine.removeSceneLoadedListener(sceneListener);
    if (sound.valid()) sound.wait();
  } catch (const engine::FatalError& fatal) {
    std::fprintf(stderr, "velmora: %s\n", fatal.what());
    return 1;
  }
  return 0;
}
