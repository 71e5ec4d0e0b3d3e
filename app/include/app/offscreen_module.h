// The offscreen renderer of the desktop host, loaded at run time from its
// module so that the driver links no SDL.
#pragma once

#include <memory>
#include <string>

#include "ui/screenshots.h"

namespace app {

// A new renderer from the module at `path`, which then stays loaded for the
// rest of the process; null with `error` ("cannot load PATH: WHY") when the
// module or its entry point cannot be loaded.
std::unique_ptr<ui::Screenshots> openScreenshots(const std::string& path, std::string& error);

}  // namespace app
