// Where a program of the game finds the game's files: relative to its own
// folder, so that a build tree or an installed prefix can be moved. A program
// whose folder has the installed data folder beside it (bin/ and
// share/velmora/) is installed; any other lies in a build tree, one folder
// below its top, with the checkout's assets/.
#pragma once

#include <filesystem>

namespace app {

struct GameFiles {
  std::filesystem::path programDir;  // where the programs lie (velmora-box beside the window)
  std::filesystem::path assets;
  std::filesystem::path packageStamps;  // the build's checks of the UI packages
  std::filesystem::path offscreenModule;
};

// The files of a program in `programDir`.
GameFiles gameFilesOf(const std::filesystem::path& programDir);
// The files of the running program.
const GameFiles& gameFiles();

}  // namespace app
