// Touch gestures on the root as one finger makes them, with the frames of the
// engine that run between their steps.
#pragma once

#include "engine/engine.h"
#include "ui/ui.h"

namespace app {

// Press and release at a root position, one frame after each.
void tapAt(engine::Engine& engine, ui::Point at);
// Press at `from`, move to `to` over 0.3 s of frames, release there.
void dragBetween(engine::Engine& engine, ui::Point from, ui::Point to);

}  // namespace app
