// The level scenes: one engine scene per record of the level table whose
// script exists, each built as one object carrying LevelController and the
// level's script.
#pragma once

#include "engine/engine.h"

// Registers the scenes and hooks the drag agent's reset into the shell's scene changes.
void registerLevelScenes(engine::Engine& engine);
