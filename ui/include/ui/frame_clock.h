// The toolkit's frame clock as a host sees it: whether anything moves, and
// when the next frame timer or movie clip frame is due, so that a host can
// sleep in between. The engine's next work time already includes both.
#pragma once

namespace ui {

// True while a tween or a transition plays: it changes something every frame.
bool isAnimating();
// Engine time (as engine::Engine::time) of the next frame on which a frame
// timer fires or a playing movie clip turns its frame; infinity when none waits.
double nextScheduledFrame();

}  // namespace ui
