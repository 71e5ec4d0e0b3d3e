// A picture saved as a PNG file whole or not at all: only a regular file (or
// a new one) is written, so a FIFO or a device never holds the program up,
// and a write that the disk cuts short fails and leaves no file.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace desktop {

// False with `error` set when the picture cannot be encoded or written.
bool savePngFile(SDL_Surface* picture, const std::filesystem::path& path, std::string& error);

}  // namespace desktop
