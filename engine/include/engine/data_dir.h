// Where the game keeps its files (preferences, analytics) for this user.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The preferences store inside the data directory.
constexpr const char* kPreferencesFileName = "prefs.sqlite3";

// `override` when given, else $XDG_DATA_HOME/velmora (when set to an absolute
// path), else $HOME/.local/share/velmora. Creates the folder; when that fails
// the path is returned anyway (stores then fall back) and the reason goes to
// `problem` when given, else to the log as an error.
std::filesystem::path dataDirectory(const std::optional<std::filesystem::path>& override,
                                    std::string* problem = nullptr);

}  // namespace engine
