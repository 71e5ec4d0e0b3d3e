// The shell's scenes: the entry scene with every persistent controller, the
// main menu "Main" and "Help".
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/settings.h"

namespace shell {

inline constexpr const char* kEntrySceneName = "AppEnter";

// Registers the scenes; `settings` gives the analytics keys.
void registerShellScenes(engine::Engine& engine, const engine::Settings& settings);

}  // namespace shell
