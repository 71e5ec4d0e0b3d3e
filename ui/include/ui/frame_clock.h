// The toolkit's frame clock as a host sees it: whether anything that can be
// seen moves, and when the next frame timer, movie clip frame or step of an
// unseen animation is due, so that a host can sleep in between. The engine's
// next work time already includes both.
#pragma once

namespace ui {

// True while a tween or a transition moves something that can be seen
// (ui::isSeen): it changes the picture every frame.
bool isAnimating();
// Engine time (as engine::Engine::time) of the next frame on which a frame
// timer fires, a movie clip that can be seen turns its frame or an animation
// that cannot be seen reaches an instant item or its end; -infinity while
// isAnimating(), infinity when nothing waits.
double nextScheduledFrame();

}  // namespace ui
