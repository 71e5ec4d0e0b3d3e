/*
 * Tells an installed layout from a build tree by whether the data folder exists, and builds every
 * path from the program's folder.
 */
#include "app/game_files.h"

namespace app {

GameFiles gameFilesOf(const std::filesystem::path& programDir) {
  const auto from = [&programDir](const char* relative) { return (programDir / relative).lexically_normal(); };
  std::error_code ec;
  const std::filesystem::path installedData = from(VELMORA_INSTALLED_DATA);
  if (std::filesystem::is_directory(installedData, ec))
    return {programDir, installedData / "assets", installedData / "package_stamps", from(VELMORA_INSTALLED_MODULE)};
  return {programDir, from(VELMORA_BUILT_ASSETS), from(VELMORA_BUILT_STAMPS), from(VELMORA_BUILT_MODULE)};
}

const GameFiles& gameFiles() {
  static const GameFiles files = [] {
    std::error_code ec;
    // If the link cannot be read, the folder is empty and the paths become relative to the working
    // directory.
    return gameFilesOf(std::filesystem::read_symlink("/proc/self/exe", ec).parent_path());
  }();
  return files;
}

}  // namespace app
