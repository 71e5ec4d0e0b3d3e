// The game window on SDL's dummy video driver: mouse as touch 0 through the
// letterbox, closing, sleeping while idle, and the message without a display.
#include "desktop/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "ui/graph.h"
#include "ui/root.h"

namespace desktop {
namespace {

void pushMouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  SDL_PushEvent(&event);
}

void pushClick(int x, int y) {
  pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  pushMouse(SDL_MOUSEBUTTONUP, x, y);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ui::Root::reset();
    ui::Root::instance().setSize(kDesignWidth, kDesignHeight);
    target = std::make_shared<ui::Graph>();
    target->setPosition(100, 100);
    target->setSize(200, 100);
    target->onClick([this](ui::EventContext&) { ++clicks; });
    ui::Root::instance().addChild(target);
  }
  void TearDown() override { ui::Root::reset(); }

  std::shared_ptr<ui::Graph> target;
  int clicks = 0;
};

TEST_F(WindowTest, MouseClicksReachTheRootThroughTheLetterbox) {
  WindowOptions options;
  options.width = kDesignWidth / 2;
  options.height = kDesignHeight / 2;
  std::string error;
  auto window = Window::open(options, error);
  ASSERT_TRUE(window) << error;
  ui::Root& root = ui::Root::instance();
  int frames = 0;
  const auto frame = [&] { ++frames; };

  pushClick(100, 75);  // design (200, 150) at half scale
  EXPECT_TRUE(window->step(root, frame));
  EXPECT_EQ(clicks, 1);
  pushClick(10, 10);
  EXPECT_TRUE(window->step(root, frame));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(frames, 2);

  // A taller window: the design box moves down by the bar.
  SDL_SetWindowSize(window->sdlWindow(), kDesignWidth, 800);
  EXPECT_TRUE(window->step(root, frame));
  EXPECT_FLOAT_EQ(window->letterbox().scale, 1.0f);
  EXPECT_FLOAT_EQ(window->letterbox().offsetY, 80.0f);
  pushClick(200, 150 + 80);
  EXPECT_TRUE(window->step(root, frame));
  EXPECT_EQ(clicks, 2);
  EXPECT_FLOAT_EQ(root.width(), kDesignWidth);  // the root keeps its design size
}

TEST_F(WindowTest, MouseDragMovesADraggableObject) {
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  ASSERT_TRUE(window) << error;
  target->setDraggable(true);
  int drags = 0;
  target->onDragStart([&](ui::EventContext&) { ++drags; });
  pushMouse(SDL_MOUSEBUTTONDOWN, 150, 150);
  pushMouse(SDL_MOUSEMOTION, 180, 170);
  pushMouse(SDL_MOUSEMOTION, 250, 200);
  pushMouse(SDL_MOUSEBUTTONUP, 250, 200);
  pushMouse(SDL_MOUSEMOTION, 400, 400);  // the raised mouse drags nothing
  EXPECT_TRUE(window->step(ui::Root::instance(), {}));
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(target->x(), 200, 1);
  EXPECT_NEAR(target->y(), 150, 1);
}

TEST_F(WindowTest, EscapeClosesTheWindow) {
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  ASSERT_TRUE(window) << error;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  int frames = 0;
  window->run(ui::Root::instance(), [&] { ++frames; });
  EXPECT_EQ(frames, 0);
  EXPECT_FALSE(window->isOpen());
}

TEST_F(WindowTest, AnIdleWindowWaitsForTheNextEventThenDrawsOneFrame) {
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  ASSERT_TRUE(window) << error;
  int frames = 0;
  window->run(
      ui::Root::instance(),
      [&] {
        ++frames;
        if (frames == 1) pushClick(200, 150);  // input while nothing is due
        if (frames == 2) {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        }
      },
      [] { return 3600.0; });  // no work due for an hour
  EXPECT_EQ(frames, 2) << "the click woke the window for one frame, the quit closed it";
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, WithoutADisplayOpeningFailsWithAMessage) {
  const char* display = std::getenv("DISPLAY");
  const std::string savedDisplay = display != nullptr ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  for (const char* driver : {"x11", ""}) {
    setenv("SDL_VIDEODRIVER", driver, 1);
    std::string error;
    EXPECT_FALSE(Window::open(WindowOptions{}, error));
    EXPECT_EQ(error.rfind("no display available: ", 0), 0u) << error;
  }
  if (!savedDisplay.empty()) setenv("DISPLAY", savedDisplay.c_str(), 1);
}

}  // namespace
}  // namespace desktop
