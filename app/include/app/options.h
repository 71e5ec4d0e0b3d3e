// Command-line options of the game window and the headless driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace app {

struct Options {
  std::optional<std::filesystem::path> dataDir;
  std::filesystem::path assetsDir;  // parseOptions: the assets beside the program (app/game_files.h)
  // The build's checks of the UI packages (ui::Packages::setStampsDir).
  std::filesystem::path packageStampsDir;
  engine::Platform platform = engine::Platform::Desktop;
  bool openAllLevels = false;
  bool clearCache = false;
  bool noSound = false;
  bool showFps = false;  // the frame-rate readout in every scene
  bool help = false;
  // Of every random draw: 1 or --seed for the driver; for the window drawn
  // from the operating system's entropy, so that every install differs.
  std::uint64_t seed = 1;
  // Driver only.
  std::optional<std::string> start;  // "YYYY-MM-DD HH:MM:SS" local time; kMonkeyStart for --monkey
  std::string script;
  std::optional<std::uint64_t> monkey;  // random events to play instead of a script
};

// Where a monkey's run starts unless --start says otherwise, so that its seed fixes the whole run.
inline constexpr const char* kMonkeyStart = "2027-01-01 10:00:00";

// Parses `args` (without the program name). On failure returns nullopt and
// sets `error`. `driver` enables the driver's options and its script argument.
std::optional<Options> parseOptions(const std::vector<std::string>& args, bool driver, std::string& error);
std::string usage(bool driver);

}  // namespace app
