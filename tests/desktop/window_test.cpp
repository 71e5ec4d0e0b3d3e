// The game window on SDL's dummy video driver: mouse as touch 0 through the
// letterbox, closing, the bars, a hidden window, sleeping while idle, and the
// messages without a display or fonts.
#include "desktop/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dead_display.h"
#include "engine/scoped_env.h"
#include "engine/temp_dir.h"
#include "pixels.h"
#include "ui/graph.h"
#include "ui/root.h"

namespace desktop {
namespace {

// Queues one left-button or motion event in window pixels; nothing reacts until a later step()
// reads SDL's queue. The zeroed event leaves motion.state at 0 even for moves made during a drag,
// so what counts as held has to come from the button events before it.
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

// Both halves wait in the queue together, so a single step() sees the press and the release at the
// same point and counts one click.
void pushClick(int x, int y) {
  pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  pushMouse(SDL_MOUSEBUTTONUP, x, y);
}

// Gives each test a fresh root of design size with one target covering x 100 to 300 and y 100 to
// 200 in design units. The tests open their own windows, since the options and the environment
// differ from case to case.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to be set before a window is opened, because SDL reads the driver name when its
    // video part starts. The final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ui::Root::reset();
    ui::Root::instance().setSize(kDesignWidth, kDesignHeight);
    target = std::make_shared<ui::Graph>();
    target->setPosition(100, 100);
    target->setSize(200, 100);
    target->onClick([this](ui::EventContext&) { ++clicks; });
    ui::Root::instance().addChild(target);
  }
  // The root is a singleton and the target's click handler captures this, so the root is emptied
  // while the fixture still exists.
  void TearDown() override { ui::Root::reset(); }

  std::shared_ptr<ui::Graph> target;
  int clicks = 0;
};

// Clicks are given in window pixels and have to arrive in design units, first through a scale and
// then, after a resize, through an offset.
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
  // At half scale this is design (20, 20), outside the target: the count stays at 1 although the
  // frame callback runs again.
  pushClick(10, 10);
  EXPECT_TRUE(window->step(root, frame));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(frames, 2);

  // A taller window: the design box moves down by the bar.
  SDL_SetWindowSize(window->sdlWindow(), kDesignWidth, 800);
  // This step takes in the new size. The width allows scale 1 and the height would allow more, so
  // the smaller one wins, and the 160 spare rows split into two bars of 80.
  EXPECT_TRUE(window->step(root, frame));
  EXPECT_FLOAT_EQ(window->letterbox().scale, 1.0f);
  EXPECT_FLOAT_EQ(window->letterbox().offsetY, 80.0f);
  // Window y 230 less the bar of 80 is design y 150, the middle of the target. Without the offset,
  // 230 would fall below its lower edge at 200.
  pushClick(200, 150 + 80);
  EXPECT_TRUE(window->step(root, frame));
  EXPECT_EQ(clicks, 2);
  EXPECT_FLOAT_EQ(root.width(), kDesignWidth);  // the root keeps its design size
}

// The whole gesture is queued first and handled in one step, so the events must be taken one by
// one in order, not reduced to the last mouse position.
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
  // Two moves with the button down belong to one drag, and the release that ends it must not count
  // as a click as well.
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(clicks, 0);
  // The pointer went from (150, 150) to (250, 200), so the target moves by (100, 50) from (100,
  // 100) to (200, 150). Following the later move to (400, 400) would have put it at (350, 350).
  EXPECT_NEAR(target->x(), 200, 1);
  EXPECT_NEAR(target->y(), 150, 1);
}

// Declared ahead of its definition because the next test already uses it.
SDL_Event windowEvent(SDL_WindowEventID id);

TEST_F(WindowTest, LosingTheFocusOrTheMouseEndsADragOverNothing) {
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  ASSERT_TRUE(window) << error;
  ui::Root& root = ui::Root::instance();
  target->setDraggable(true);
  int drags = 0;
  // Holds one entry per drag end, so its size tells how often a drag ended and its value whether
  // something lay under the touch at that time.
  std::vector<bool> endedOverSomething;
  target->onDragStart([&](ui::EventContext&) { ++drags; });
  target->addEventListener(ui::events::kDragEnd, [&](ui::EventContext&) {
    // The touch target is read inside the handler because it matters what the root reports at the
    // moment the drag ends, not after the step.
    endedOverSomething.push_back(root.touchTarget() != nullptr);
  });
  for (SDL_WindowEventID lost : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_LEAVE}) {
    // The round before left the target at about (150, 130), so each round puts it back to get the
    // same numbers.
    target->setPosition(100, 100);
    endedOverSomething.clear();
    pushMouse(SDL_MOUSEBUTTONDOWN, 150, 150);
    pushMouse(SDL_MOUSEMOTION, 200, 180);
    SDL_Event event = windowEvent(lost);
    SDL_PushEvent(&event);
    // The release went to the window that took the focus; the pointer moves on with no button held.
    pushMouse(SDL_MOUSEMOTION, 600, 400);
    ASSERT_TRUE(window->step(root, {}));
    // Exactly one entry, and it is false: the drag ended once and over nothing, so no object can
    // take it for a drop.
    EXPECT_EQ(endedOverSomething, std::vector<bool>{false}) << lost;
    EXPECT_FALSE(root.isTouchDown()) << lost;
    EXPECT_NEAR(target->x(), 150, 1) << lost;  // where the drag left it
    // The next click is a click, not the drop of a drag still on the pointer.
    pushClick(200, 150);
    ASSERT_TRUE(window->step(root, {}));
    // The size is still 1 after the click, so the press and release did not end a second drag.
    EXPECT_EQ(endedOverSomething.size(), 1u) << lost;
    EXPECT_NEAR(target->x(), 150, 1) << lost;
  }
  // One drag and one click for each of the two ways of losing the pointer.
  EXPECT_EQ(drags, 2);
  EXPECT_EQ(clicks, 2);
}

// Fills in only the key symbol and the modifiers; the scancode stays 0, so the window has to
// decide by the symbol.
SDL_Event keyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  return event;
}

// The windowID stays 0, which is no real window's id, so the tests need the window to act on the
// kind of event alone.
SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = id;
  return event;
}

// F4 is tried with and without Alt, so that the modifier is shown to decide and not the key.
TEST_F(WindowTest, ClosingTheWindowAndAltF4EndTheGameButEscapeDoesNot) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  const struct {
    const char* name;
    SDL_Event event;
    bool closes;
  } cases[] = {
      {"Escape", keyDown(SDLK_ESCAPE), false},
      {"F4", keyDown(SDLK_F4), false},
      {"Alt-F4", keyDown(SDLK_F4, KMOD_LALT), true},
      {"close button", windowEvent(SDL_WINDOWEVENT_CLOSE), true},
      {"quit", quit, true},
  };
  for (const auto& c : cases) {
    std::string error;
    // Each case opens a window of its own, because a closed one could not show what the next event
    // does.
    auto window = Window::open(WindowOptions{}, error);
    ASSERT_TRUE(window) << error;
    // SDL_PushEvent takes a pointer to a non-const event, and the table is const.
    SDL_Event event = c.event;
    SDL_PushEvent(&event);
    int frames = 0;
    // A closing step returns false and leaves out the frame callback, so no game work runs after
    // the close; a step that goes on returns true and runs it once.
    EXPECT_EQ(window->step(ui::Root::instance(), [&] { ++frames; }), !c.closes) << c.name;
    EXPECT_EQ(window->isOpen(), !c.closes) << c.name;
    EXPECT_EQ(frames, c.closes ? 0 : 1) << c.name;
  }
}

TEST_F(WindowTest, TheBarsOfAnotherAspectStayBlack) {
  // A backdrop far larger than the design box, as a screen background may be.
  auto backdrop = std::make_shared<ui::Graph>();
  ui::GraphData fill;
  fill.shape = ui::GraphShape::Rect;
  fill.fill = {0, 160, 80, 255};
  backdrop->setShape(fill);
  // Starts 300 units before the design box and ends 300 after it on each side, so without clipping
  // it would paint over the bars.
  backdrop->setPosition(-300, -300);
  backdrop->setSize(kDesignWidth + 600, kDesignHeight + 600);
  // Index 0 puts the backdrop behind the target that SetUp added.
  ui::Root::instance().addChildAt(backdrop, 0);
  // The first size has room above and below the design box, the second to its left and right.
  for (const auto& [width, height] : {std::pair{kDesignWidth, 800}, std::pair{1400, kDesignHeight}}) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    std::string error;
    auto window = Window::open(options, error);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(window->step(ui::Root::instance(), {}));
    // The surface has the same format that the read below asks for, so the pixels can go straight
    // into its memory using its own pitch.
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window->sdlWindow()), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   shot->pixels, shot->pitch),
              0)
        << SDL_GetError();
    const Letterbox& box = window->letterbox();
    const int left = static_cast<int>(box.offsetX);
    const int top = static_cast<int>(box.offsetY);
    // In each run one of the two offsets is 0, which leaves two of these rectangles empty. They
    // add no pixels to the check, so one list serves both shapes of window.
    const SDL_Rect bars[] = {{0, 0, width, top},
                             {0, height - top, width, top},
                             {0, 0, left, height},
                             {width - left, 0, left, height}};
    for (const SDL_Rect& bar : bars) {
      // The count is of pixels that differ from opaque black, with a tolerance of 0, so even a
      // faint edge of the backdrop in a bar fails.
      EXPECT_EQ(testing::census(shot.get(), bar, {0, 0, 0, 255}, 0).count, 0)
          << width << "x" << height << " bar at " << bar.x << "," << bar.y;
    }
    // Without this a window that drew nothing at all would pass, since its bars would be black
    // too.
    const testing::Rgba inside = testing::pixelAt(shot.get(), width / 2, height / 2);
    EXPECT_EQ(inside.g, 160) << width << "x" << height;
  }
}

// Each wheel event has to arrive on its own and in order, with the sign turned round: SDL counts
// away from the user as positive, wheelDelta counts down the content as positive.
TEST_F(WindowTest, MouseWheelReachesTheObjectUnderTheMouseInSteps) {
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  ASSERT_TRUE(window) << error;
  std::vector<ui::Point> steps;
  target->addEventListener(ui::events::kMouseWheel,
                           [&](ui::EventContext& e) { steps.push_back(e.wheelDelta); });
  const auto pushWheel = [](int x, int y, float preciseY, Uint32 direction) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    event.wheel.y = static_cast<Sint32>(preciseY);
    // SDL carries the wheel movement both as a whole number and as a float. Both are filled in and
    // agree here, because the test only sends whole steps.
    event.wheel.preciseY = preciseY;
    event.wheel.direction = direction;
    SDL_PushEvent(&event);
  };
  pushWheel(200, 150, -2, SDL_MOUSEWHEEL_NORMAL);  // towards the user: down the content
  pushWheel(200, 150, 1, SDL_MOUSEWHEEL_NORMAL);
  pushWheel(200, 150, 1, SDL_MOUSEWHEEL_FLIPPED);
  pushWheel(10, 10, 1, SDL_MOUSEWHEEL_NORMAL);  // not over the target
  EXPECT_TRUE(window->step(ui::Root::instance(), {}));
  // Four events were queued but only three arrive, as (10, 10) is outside the target.
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_FLOAT_EQ(steps[0].y, 2);
  EXPECT_FLOAT_EQ(steps[1].y, -1);
  // A flipped event has its sign reversed by the system, so 1 flipped means -1 normally, and that
  // becomes 1 down the content.
  EXPECT_FLOAT_EQ(steps[2].y, 1);
  EXPECT_FLOAT_EQ(steps[0].x, 0);
}

TEST_F(WindowTest, AHiddenWindowDrawsNothingWhileTheGameGoesOn) {
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  ASSERT_TRUE(window) << error;
  ui::GraphData fill;
  fill.shape = ui::GraphShape::Rect;
  fill.fill = {255, 0, 0, 255};
  target->setShape(fill);
  int frames = 0;
  const auto frame = [&] { ++frames; };
  SDL_Renderer* renderer = SDL_GetRenderer(window->sdlWindow());
  // Reads the single pixel at (150, 150), which lies inside the target. The pitch is 4 because one
  // row is one pixel of four bytes, and the mask drops the alpha so that only the colour is
  // compared.
  const auto pixel = [&] {
    Uint32 value = 0;
    const SDL_Rect at{150, 150, 1, 1};
    SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &value, 4);
    return value & 0xFFFFFF;
  };
  // Draws the red picture that the hidden step is compared with.
  ASSERT_TRUE(window->step(ui::Root::instance(), frame));
  EXPECT_EQ(pixel(), 0xFF0000u);

  // The colour changes before the window is hidden, so a redraw during the hidden step would show
  // up as blue.
  fill.fill = {0, 0, 255, 255};
  target->setShape(fill);
  SDL_HideWindow(window->sdlWindow());
  EXPECT_TRUE(window->step(ui::Root::instance(), frame));
  // The frame callback ran in the hidden step too: only the drawing stops, not the game.
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(pixel(), 0xFF0000u);  // the last picture, not redrawn

  SDL_ShowWindow(window->sdlWindow());
  EXPECT_TRUE(window->step(ui::Root::instance(), frame));
  EXPECT_EQ(pixel(), 0x0000FFu);
}

TEST_F(WindowTest, TheIconIsThePictureFittedToItsSquareOnNothing) {
  ui::GraphData fill;
  fill.shape = ui::GraphShape::Rect;
  fill.fill = {255, 0, 0, 255};
  target->setShape(fill);  // 200 x 100
  target->setPosition(0, 0);
  // Drawn before this test opens a window, so making the icon must not depend on one.
  const SurfacePtr icon = Window::drawIcon(*target);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->w, Window::kIconSize);
  EXPECT_EQ(icon->h, Window::kIconSize);
  const testing::Rgba middle = testing::pixelAt(icon.get(), 32, 32);
  EXPECT_EQ(middle.r, 255);
  EXPECT_EQ(middle.a, 255);
  // The 200 x 100 target fitted to a side of 64 becomes 64 x 32 and fills rows 16 to 47. Row 4 is
  // above it and must be transparent, not black.
  EXPECT_EQ(testing::pixelAt(icon.get(), 32, 4).a, 0) << "above the picture";
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  ASSERT_TRUE(window) << error;
  // There is no result to compare here; the call only has to get through on an open window.
  window->setIcon(*target);
}

TEST_F(WindowTest, WithoutTheNeededFontsOpeningFailsNamingThemAndTheirPackages) {
  testing_support::TempDir dir;
  // This configuration lists no font folders, so fontconfig finds no fonts whatever the machine
  // has installed. The folder is declared first and so outlives the variable that points into it.
  testing_support::ScopedEnv config("FONTCONFIG_FILE", dir.write("empty.conf", "<fontconfig></fontconfig>\n").string());
  std::string error;
  EXPECT_FALSE(Window::open(WindowOptions{}, error));
  for (const char* fragment :
       {"WenQuanYi Micro Hei", "Noto Color Emoji", "fonts-wqy-microhei", "fonts-noto-color-emoji"}) {
    // Both families and both packages must be in the one message, so it may not stop at the first
    // missing font.
    EXPECT_NE(error.find(fragment), std::string::npos) << error;
  }
}

TEST_F(WindowTest, AnIdleWindowWaitsForTheNextEventThenDrawsOneFrame) {
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  ASSERT_TRUE(window) << error;
  int frames = 0;
  // run() has to return by itself: if an event did not end the wait, the test would sit here for
  // the hour given below.
  window->run(
      ui::Root::instance(),
      [&] {
        ++frames;
        // Pushed from inside the first frame, after that round's events were read, so only the
        // wait that follows can pick it up.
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

// Pictures kept for drawing are counted in bytes: above zero after a step, zero as soon as
// sceneLoaded() returns, and above zero again after the next step.
TEST_F(WindowTest, TheScenesPicturesGoWhenTheNextSceneIsLoaded) {
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  ASSERT_TRUE(window) << error;
  target->setShape({ui::GraphShape::Ellipse, {220, 40, 40, 255}, {}, 0, 0});
  ASSERT_TRUE(window->step(ui::Root::instance(), {}));
  EXPECT_GT(window->keptPictureBytes(), 0u);
  window->sceneLoaded();
  EXPECT_EQ(window->keptPictureBytes(), 0u);
  ASSERT_TRUE(window->step(ui::Root::instance(), {}));
  EXPECT_GT(window->keptPictureBytes(), 0u) << "what the new scene shows is made anew";
}

TEST_F(WindowTest, WithoutADisplayToShowOnOpeningFailsNamingIt) {
  const std::string dead = testing_support::deadDisplay();
  testing_support::TempDir runtime;  // no compositor socket in it
  // With WAYLAND_DISPLAY unset a Wayland client still tries a default socket in this folder. An
  // empty folder keeps a compositor on the test machine from being found.
  testing_support::ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.path().string());
  testing_support::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
  // An absent value removes the variable and an empty string sets it to nothing; the table shows
  // that an empty driver name gets the same message as none.
  const struct {
    std::optional<std::string> driver;
    std::optional<std::string> display;
    const char* message;
  } cases[] = {
      {"x11", std::nullopt, "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"", std::nullopt, "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {std::nullopt, std::nullopt, "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set"},
      // SDL would fall back to a driver that shows no window on any screen.
      {std::nullopt, dead, "no display available: cannot connect to the display DISPLAY="},
      {"x11", dead, "no display available: cannot connect to the display DISPLAY="},
  };
  for (const auto& c : cases) {
    // Replaces the dummy driver chosen in SetUp, which would open without any display. Both
    // variables are put back at the end of each round.
    testing_support::ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
    testing_support::ScopedEnv display("DISPLAY", c.display);
    std::string error;
    EXPECT_FALSE(Window::open(WindowOptions{}, error)) << c.driver.value_or("unset");
    // rfind with position 0 can only match at the start, so this checks that the error begins with
    // the message.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    if (c.display) {
      EXPECT_NE(error.find("DISPLAY=" + dead), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace desktop
