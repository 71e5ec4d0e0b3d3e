/*
 * Plays one finger, always touch id 0, by feeding the root press, move and release and ticking the
 * engine after each. Positions come in root coordinates and are converted to screen ones before
 * the touch calls.
 */
#include "app/finger.h"

namespace app {

namespace {

constexpr int kDragFrames = 18;  // 0.3 s of moves

void frames(engine::Engine& engine, int count) {
  for (int i = 0; i < count; ++i) engine.tick();
}

}  // namespace

void tapAt(engine::Engine& engine, ui::Point at) {
  ui::Root& root = ui::Root::instance();
  const ui::Point screen = root.rootToScreen(at);
  root.touchDown(0, screen.x, screen.y);
  frames(engine, 1);
  root.touchUp(0, screen.x, screen.y);
  frames(engine, 1);
}

void dragBetween(engine::Engine& engine, ui::Point from, ui::Point to) {
  ui::Root& root = ui::Root::instance();
  const ui::Point a = root.rootToScreen(from);
  const ui::Point b = root.rootToScreen(to);
  root.touchDown(0, a.x, a.y);
  frames(engine, 1);
  for (int i = 1; i <= kDragFrames; ++i) {
    // Runs from 1/18 to 1, so the last move already lies on the target before the release there;
    // over 180 pixels each step is 10.
    const float t = static_cast<float>(i) / kDragFrames;
    root.touchMove(0, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    frames(engine, 1);
  }
  root.touchUp(0, b.x, b.y);
  frames(engine, 1);
}

}  // namespace app
