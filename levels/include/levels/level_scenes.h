// The level scenes: one engine scene per line of the level script table, under
// its scene name ("Level_<key>"), each built as one object carrying
// LevelController and the level's script. The level table, which must name
// these scenes, is read only by the game controller.
#pragma once

#include "engine/engine.h"

namespace levels {

// Registers the scenes and hooks the drag agent's reset into the shell's scene changes.
void registerLevelScenes(engine::Engine& engine);

}  // namespace levels
