// Why progress cannot be saved, in the words a player understands.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What keeps the store in `dataDir` from being written, as the file system
// shows it: "<path> is a file, not a folder", "the folder <path> is
// read-only", "the disk holding <path> is read-only", "the file <path> is
// read-only" or "the disk is full"; else the store's own `reason`.
std::string savingProblemInWords(const std::filesystem::path& dataDir, const std::string& reason);

}  // namespace engine
