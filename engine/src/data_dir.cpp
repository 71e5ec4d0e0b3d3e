/*
 * Chooses the folder for the game's data, creates it with its missing parents, and reports when it
 * cannot be used. An explicit override wins over XDG_DATA_HOME, which wins over the home folder.
 */
#include "engine/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "velmora";

// $HOME, else the home folder of the user's account entry.
fs::path homeDirectory() {
  // An empty HOME counts as unset; otherwise the result would be a path relative to the working
  // directory.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
    return entry->pw_dir;
  return fs::current_path();
}

fs::path chooseDirectory(const std::optional<fs::path>& override) {
  if (override) return *override;
  // Relative values are invalid by the XDG rules and are ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / kAppFolder;
  }
  return homeDirectory() / ".local" / "share" / kAppFolder;
}

}  // namespace

fs::path dataDirectory(const std::optional<fs::path>& override, std::string* problem) {
  fs::path directory = chooseDirectory(override);
  std::error_code error;
  fs::create_directories(directory, error);
  if (error || !fs::is_directory(directory)) {
    const std::string reason = "the data folder " + directory.string() + " cannot be used (" +
                               (error ? error.message() : "a file of that name is in the way") + ")";
    // The path is returned even after a failure, so callers have to look at the problem text,
    // which is left untouched on success.
    if (problem != nullptr) {
      *problem = reason;
    } else {
      logError(reason);
    }
  }
  return directory;
}

}  // namespace engine
