// The game in a window: the entry scene on the system clock, drawn and
// driven by the desktop host.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "app/game_files.h"
#include "app/game_session.h"
#include "app/icon.h"
#include "desktop/message_box.h"
#include "desktop/sdl_mixer_audio_backend.h"
#include "desktop/window.h"
#include "engine/audio.h"
#include "engine/fatal_error.h"
#include "engine/preferences.h"
#include "engine/saving_problem.h"
#include "ui/ui.h"

namespace {

constexpr const char* kTitle = "Velmora";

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

// A start-up refusal: on the terminal, and in a box for a game started from a desktop menu.
int refuse(const std::string& message) {
  std::fprintf(stderr, "velmora: %s\n", message.c_str());
  std::string sentence = message;
  if (!sentence.empty())
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  desktop::showMessageBox(desktop::BoxKind::Error, kTitle, sentence);
  return 1;
}

// Plays until the window closes; the refusal that stopped the game, or empty.
std::string playInWindow(const app::Options& options) {
  try {
    // The session first: a second copy on the same data folder stops before it opens a window.
    app::GameSession session(options, false);
    std::string error;
    desktop::WindowOptions windowOptions;
    windowOptions.rendererProbe = app::gameFiles().programDir / "velmora-gl-probe";
    auto window = desktop::Window::open(windowOptions, error);
    if (!window) return error;
    // Said once, before the first frame or when a write fails later, while the game plays on; the
    // box closes with the game.
    desktop::BoxProcess unsavedBox(app::gameFiles().programDir / "velmora-box");
    engine::PreferencesStore& preferences = session.engine().preferences();
    preferences.setUnsavedListener([&unsavedBox, &session](const std::string& reason) {
      unsavedBox.show(
          desktop::BoxKind::Warning, kTitle,
          "Your progress cannot be saved: " + engine::savingProblemInWords(session.dataDir(), reason) +
              ".\n\nYou can go on playing, but nothing of this run will be kept.");
    });
    struct ListenerRemoval {
      engine::PreferencesStore& store;
      ~ListenerRemoval() { store.setUnsavedListener(nullptr); }
    } listenerRemoval{preferences};
    engine::Engine& engine = session.engine();
    // Without sound the device is not opened at all.
    auto sound = options.noSound ? decltype(openSound({})){} : openSound(options.assetsDir / "sounds");
    const int sceneListener =
        engine.addSceneLoadedListener([&window](const std::string&) { window->sceneLoaded(); });
    session.start();
    if (auto icon = ui::Packages::createObject(app::kIconPackage, app::kIconItem)) {
      window->setIcon(*icon);
      icon->dispose();
    }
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
    return fatal.what();
  }
  return {};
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
  // The data folder is free again before the box waits for the player.
  if (const std::string refusal = playInWindow(*options); !refusal.empty()) return refuse(refusal);
  return 0;
}
