// A backpack item dragged with the mouse in the game window (SDL's dummy video
// driver) when another window takes the focus: the drag ends as a release
// over nothing, and the item flies back instead of staying on the pointer.
#include <SDL.h>

#include "desktop/window.h"
#include "engine/scoped_env.h"
#include "level_fixture.h"
#include "levels/drag_and_drop_manager.h"

using levels::DragAndDropManager;

namespace {

void pushMouse(Uint32 type, ui::Point at) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = static_cast<int>(at.x);
    event.motion.y = static_cast<int>(at.y);
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
  }
  SDL_PushEvent(&event);
}

class WindowDrag : public LevelFixture {
 protected:
  void frames(desktop::Window& window, int count) {
    for (int i = 0; i < count; ++i)
      ASSERT_TRUE(window.step(ui::Root::instance(), [this] { engine().tick(); }));
  }
  testing_support::ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
};

TEST_F(WindowDrag, LosingTheFocusMidDragSendsTheItemBackAndTheNextClickDropsNothing) {
  bootInto(2);
  run("tap **/Content/n90");
  wait(0.6);
  run("show **/Content/n101");  // the mother, who takes the mask
  std::string error;
  auto window = desktop::Window::open({}, error);  // the design size: window pixels are root units
  ASSERT_TRUE(window) << error;
  const ui::Point entry = centreOf("**/BackPack/n90");
  const ui::Point mother = centreOf("**/Content/n101");

  pushMouse(SDL_MOUSEBUTTONDOWN, entry);
  frames(*window, 1);
  for (int i = 1; i <= 6; ++i) {
    pushMouse(SDL_MOUSEMOTION,
              {entry.x + (mother.x - entry.x) * i / 6, entry.y + (mother.y - entry.y) * i / 6});
    frames(*window, 1);
  }
  ASSERT_TRUE(DragAndDropManager::inst().dragAgent()->onRoot());
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focusLost);
  frames(*window, 1);
  EXPECT_FALSE(DragAndDropManager::inst().dragAgent()->onRoot());
  frames(*window, 40);
  EXPECT_EQ(backpackNames(), "n90");
  EXPECT_FALSE(blocked());

  // Back in the window, a click on the mother is only a click.
  pushMouse(SDL_MOUSEBUTTONDOWN, mother);
  pushMouse(SDL_MOUSEBUTTONUP, mother);
  frames(*window, 40);
  EXPECT_EQ(backpackNames(), "n90");
  EXPECT_FALSE(blocked());
}

}  // namespace
