// Frame timers, move tweens and the root's screen operations.
#include <limits>

#include "ui_test_support.h"

namespace uitest {
namespace {

// Sets timers and move tweens going, steps the engine's virtual clock by hand with
// engine_.advance, and compares call counts, positions and sizes with what must have happened by
// then. Each test runs on a new engine_, but timers, packages and the root are reached through
// static calls, so state can outlast an engine; two tests at the end start from that. The order is
// to add first, then advance, then check. Another test resizes the root instead and looks at which
// screens follow it.
TEST_F(UiTest, TimersRepeatAsAsked) {
  struct Case {
    double interval;
    int repeat;
    double run;
    int calls;
  };
  // A repeat of 0 sets no limit: 0.5 s over 2 s fires at 0.5, 1, 1.5 and 2. With repeat 3 and a
  // run of 0.9 s just the call at 0.5 falls due. An interval of 0 still stops at its 3 calls.
  for (const Case& c : {Case{0.5, 0, 2.0, 4}, Case{0.5, 1, 2.0, 1}, Case{0.5, 3, 0.9, 1}, Case{0, 3, 1, 3},
                        Case{1.0 / 60, 0, 0.5, 30}}) {
    int calls = 0;
    const std::string key = ui::Timers::add(c.interval, c.repeat, "", [&calls] { ++calls; });
    engine_.advance(c.run);
    EXPECT_EQ(calls, c.calls) << "interval " << c.interval << " repeat " << c.repeat;
    // A limited timer is gone once its calls are used up, while the third case has made 1 of 3 and
    // must still exist.
    EXPECT_EQ(ui::Timers::exists(key), c.repeat == 0 || calls < c.repeat);
    // The callback holds a reference to this round's calls, so an endless timer must go before the
    // variable does. For a limited timer already finished, the removal has nothing left to do.
    ui::Timers::remove(key);
    EXPECT_FALSE(ui::Timers::exists(key));
  }
}

TEST_F(UiTest, SameKeyRestartsDifferentKeysRunApart) {
  std::vector<std::string> log;
  ui::Timers::add(1, 0, "banner", [&log] { log.push_back("first"); });
  engine_.advance(0.6);
  // Added at 0.6 s under the same key, this replaces the first timer and its callback. The next
  // call moves from 1.0 s to 1.6 s.
  ui::Timers::add(1, 0, "banner", [&log] { log.push_back("banner"); });
  ui::Timers::add(1, 1, "other", [&log] { log.push_back("other"); });
  // Now at 1.1 s, past the moment when the replaced timer would have fired.
  engine_.advance(0.5);
  EXPECT_TRUE(log.empty()) << "the period started again";
  engine_.advance(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"banner", "other"})) << "both fire in the same step";
  // "other" was limited to one call and is gone; the endless "banner" remains.
  EXPECT_EQ(ui::Timers::count(), 1u);
}

TEST_F(UiTest, TimersOutliveScenesAndMayRestartThemselves) {
  engine_.registerScene("Next", [](engine::SceneContext&) {});
  int calls = 0;
  // The type is spelled out because the lambda names the variable itself; with auto it could not.
  std::function<void()> again = [&] {
    ++calls;
    // Adds its own key again from inside its last call, so finishing the old run must not delete
    // the new one. Calls come at 0.25, 0.5 and 0.75 s, and the third adds nothing.
    if (calls < 3) ui::Timers::add(0.25, 1, "self", again);
  };
  ui::Timers::add(0.25, 1, "self", again);
  engine_.loadScene("Next");
  engine_.advance(1);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(ui::Timers::exists("self"));
}

TEST_F(UiTest, MoveTweenArrivesOnceOrDiesWithItsObject) {
  auto a = std::make_shared<ui::Graph>();
  auto b = std::make_shared<ui::Graph>();
  int aDone = 0, bDone = 0;
  a->tweenMove(100, 50, 0.5f, [&aDone] { ++aDone; });
  b->tweenMove(100, 50, 0.5f, [&bDone] { ++bDone; });
  engine_.advance(0.25);
  EXPECT_GT(a->x(), 0);
  EXPECT_LT(a->x(), 100);
  EXPECT_TRUE(a->isMoving());
  // Disposed halfway through the move: the position must stay as it is here, and the callback must
  // not run when 0.5 s have passed.
  b->dispose();
  const float stopped = b->x();
  engine_.advance(0.3);
  EXPECT_FLOAT_EQ(a->x(), 100);
  EXPECT_FLOAT_EQ(a->y(), 50);
  EXPECT_EQ(aDone, 1);
  EXPECT_FALSE(a->isMoving());
  EXPECT_FLOAT_EQ(b->x(), stopped);
  EXPECT_EQ(bDone, 0) << "completion skipped for a disposed object";

  int first = 0;
  a->tweenMove(0, 0, 0.5f, [&first] { ++first; });
  // Replaces the move begun on the line above before any step has run, so that move's callback is
  // lost with it.
  a->tweenMove(200, 0, 0.5f);
  engine_.advance(1);
  EXPECT_FLOAT_EQ(a->x(), 200);
  EXPECT_EQ(first, 0) << "replaced";
}

TEST_F(UiTest, ShownScreensFollowTheRootDialogsDoNot) {
  auto shown = create("Panel");
  auto dialog = create("Panel");
  shown->setName("shown");
  shown->ShowUI();
  // The size is copied once and nothing ties it to the root, so it stays 1136 wide when the root
  // shrinks to 800.
  dialog->setSize(root().width(), root().height());
  root().addChild(dialog);
  EXPECT_EQ(root().findChild("shown"), shown);
  EXPECT_EQ(root().getChildAt(root().numChildren() - 1), dialog);
  root().setSize(800, 600);
  EXPECT_FLOAT_EQ(shown->width(), 800);
  EXPECT_FLOAT_EQ(shown->height(), 600);
  EXPECT_FLOAT_EQ(dialog->width(), 1136);
  // Resizing the screen does not scale a child that has no relation of its own.
  EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<ui::Component>(shown)->getChild("tag")->width(), 120);

  root().setSize(1136, 640);
  auto screen = create("Screen");
  EXPECT_FLOAT_EQ(screen->width(), 1136) << "built at its design size";
  root().setSize(1000, 700);
  EXPECT_FLOAT_EQ(screen->width(), 1000) << "the item's own relation to the root";
  EXPECT_FLOAT_EQ(screen->getChild("bg")->height(), 700) << "and its child's to the parent";

  shown->RemoveUI();
  // The second call meets an object already disposed and has to be harmless.
  shown->RemoveUI();
  EXPECT_TRUE(shown->isDisposed());
  EXPECT_EQ(root().findChild("shown"), nullptr);
  // The reset disposes what is still on the root and brings back its width of 1136, which was 1000
  // just before.
  ui::Root::reset();
  EXPECT_TRUE(dialog->isDisposed());
  EXPECT_FLOAT_EQ(root().width(), 1136);
}

TEST_F(UiTest, TheFrameClockTellsWhatMovesAndWhenTheNextTimerFires) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  // Timers are not tied to this test's engine, so ones left by earlier tests would give a finite
  // next frame.
  ui::Timers::clear();
  engine_.advance(0.1);  // steps of earlier objects end
  EXPECT_FALSE(ui::isAnimating());
  EXPECT_EQ(ui::nextScheduledFrame(), kNever);

  ui::Timers::add(2, 0, "banner", [] {});
  EXPECT_FALSE(ui::isAnimating()) << "a timer is no animation";
  EXPECT_NEAR(ui::nextScheduledFrame(), engine_.time() + 2, 1e-6);
  EXPECT_NEAR(engine_.nextWorkTime(), engine_.time() + 2, 1e-6) << "the engine knows it too";

  auto box = std::make_shared<ui::Graph>();
  root().addChild(box);
  box->tweenMove(100, 0, 0.5);
  EXPECT_TRUE(ui::isAnimating());
  EXPECT_LE(engine_.nextWorkTime(), engine_.time());
  engine_.advance(0.6);
  EXPECT_FALSE(ui::isAnimating()) << "the tween has ended";

  ui::Timers::remove("banner");
  engine_.advance(0.1);
  EXPECT_EQ(ui::nextScheduledFrame(), kNever);
}

TEST_F(UiTest, WhatAnEndedEngineLeftEndsInTheNextOnesFrames) {
  {
    engine::Engine earlier;
    auto box = std::make_shared<ui::Graph>();
    ui::Root::instance().addChild(box);  // shown, so its move animates
    box->tweenMove(100, 0, 0.5);
    ui::Timers::add(1, 0, "banner", [] {});
    // Removed before any frame ran, and the tween has had none either; the first frame of engine_
    // must end what both left behind.
    ui::Timers::remove("banner");
    EXPECT_TRUE(ui::isAnimating());
  }
  ui::Root::reset();  // as for a new test or game session
  engine_.advance(0.1);
  EXPECT_FALSE(ui::isAnimating());
  EXPECT_EQ(ui::nextScheduledFrame(), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace uitest
