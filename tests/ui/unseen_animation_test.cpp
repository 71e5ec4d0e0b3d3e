// Animations nobody can see ask the frame loop for no frames but those of
// their instant items and their end, and whatever frame comes next puts them
// where their timeline says. Frames come only when the test ticks, as in the
// window, which sleeps until the engine's next work time.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "ui/ui.h"

namespace {

// Moves a clock by hand and asks the engine when it next needs a frame, with objects in view,
// hidden, covered or off the screen. The fixture puts a room with two shapes on the root, and
// transitions added to the room find their targets there by name. Setting the clock's time alone
// draws nothing; frameAt sets it and then ticks. A next work time of infinity, kNever, means that
// nothing at all is waiting.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Time stands still until a test writes to the field. It reports itself as not virtual, like a
// clock that runs by itself.
class HandClock final : public engine::Clock {
 public:
  double now() const override { return time; }
  bool isVirtual() const override { return false; }
  double time = 0;
};

// Builds a horizontal move of the shape named "virus". Linear easing lets positions be worked out
// by hand: from 0 to 100 in 1 s, x is 25 at 0.25 s.
ui::TransitionItemData moveX(float time, float from, float to, float duration) {
  ui::TransitionItemData item;
  item.time = time;
  item.target = "virus";
  item.type = ui::TransitionItemType::XY;
  item.value.x = from;
  item.tween = ui::TweenData{duration, ui::Ease::Linear, 0};
  item.end.x = to;
  return item;
}

class UnseenAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Root::reset();
    frameAt(0);  // steps that an earlier engine left end in this one's first frame
    room->setSize(1136, 640);
    virus->setSize(100, 100);
    virus->setName("virus");
    badge->setName("badge");
    badge->setVisible(false);
    room->addChild(virus);
    room->addChild(badge);
    // The room must be on the root, or nothing in it would count as seen.
    ui::Root::instance().addChild(room);
  }
  void TearDown() override { ui::Root::reset(); }

  // The room becomes the owner, which is how the names "virus" and "badge" find their objects.
  // Each call adds another transition, so tests keep the pointer they get back.
  std::shared_ptr<ui::Transition> transition(std::vector<ui::TransitionItemData> items) {
    ui::TransitionData data;
    data.name = "t";
    data.items = std::move(items);
    auto t = std::make_shared<ui::Transition>(data);
    room->addTransition(t);
    return t;
  }
  // One frame at `time`, as the window draws it after sleeping.
  void frameAt(double time) {
    clock_->time = time;
    engine_.tick();
  }
  // Whether the window would draw the next frame at once.
  bool wantsFrameNow() { return engine_.nextWorkTime() <= engine_.time(); }

  // The engine owns the clock through the unique_ptr below; this pointer just gives the tests
  // access. It must be declared before engine_, whose initializer reads it.
  HandClock* clock_ = new HandClock;
  engine::Engine engine_{std::unique_ptr<engine::Clock>(clock_)};
  std::shared_ptr<ui::Component> room = std::make_shared<ui::Component>();
  std::shared_ptr<ui::Graph> virus = std::make_shared<ui::Graph>();
  std::shared_ptr<ui::Graph> badge = std::make_shared<ui::Graph>();
};

TEST_F(UnseenAnimationTest, AnEndlessTweenNobodySeesAsksForNoFrames) {
  struct Case {
    std::string name;
    std::function<void()> hide, show;
  };
  // Each show undoes its hide, so the next case starts with the shape in view again. The offset
  // -2272 is two screen widths to the left.
  const Case cases[] = {
      {"hidden", [this] { virus->setVisible(false); }, [this] { virus->setVisible(true); }},
      {"in another panel", [this] { room->setX(-2272); }, [this] { room->setX(0); }},
      {"under an opaque full-screen view",
       [] {
         auto cover = std::make_shared<ui::Graph>();
         // The name is how the matching show finds the cover, as the local pointer is gone by
         // then.
         cover->setName("cover");
         cover->setSize(1136, 640);
         ui::Root::instance().addChild(cover);
       },
       [] { ui::Root::instance().findChild("cover")->dispose(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = transition({moveX(0, 0, 100, 1)});
    t->play(-1);
    EXPECT_TRUE(ui::isAnimating());
    c.hide();
    // No frame is drawn between hiding and asking, so the answer must follow the change at once.
    EXPECT_FALSE(ui::isAnimating());
    // An endless tween has no end and no instant items, hence nothing to wake for.
    EXPECT_EQ(engine_.nextWorkTime(), kNever);
    c.show();
    EXPECT_TRUE(wantsFrameNow());
    // Otherwise this transition would still ask for frames in the next case.
    t->stop();
  }
}

TEST_F(UnseenAnimationTest, AHiddenAnimationResumesWhereItsTimelineIsWhenShown) {
  auto t = transition({moveX(0, 0, 100, 1)});
  t->play(-1);
  frameAt(0.25);
  EXPECT_FLOAT_EQ(virus->x(), 25);
  virus->setVisible(false);
  EXPECT_FALSE(wantsFrameNow());
  clock_->time = 7.6;  // the window slept: no frame for more than seven rounds
  virus->setVisible(true);
  ASSERT_TRUE(wantsFrameNow());
  // The place comes from the time since play began, not from frames counted: 7.6 s is seven full
  // rounds and 0.6 s, so x is 60.
  frameAt(7.6);
  EXPECT_NEAR(virus->x(), 60, 1e-3) << "0.6 s into the eighth round";
}

TEST_F(UnseenAnimationTest, AHiddenTimelineWakesForItsInstantItemsAndItsEnd) {
  ui::TransitionItemData showBadge;
  showBadge.time = 0.5;
  showBadge.target = "badge";
  // An item without a tween takes effect at one instant, here 0.5 s, and needs a frame then even
  // though the move beside it is hidden.
  showBadge.type = ui::TransitionItemType::Visible;
  showBadge.value.visible = true;
  bool done = false;
  virus->setVisible(false);
  auto t = transition({moveX(0, 0, 100, 1), showBadge});
  t->play([&done] { done = true; });
  EXPECT_NEAR(engine_.nextWorkTime(), 0.5, 1e-9);
  frameAt(0.5);
  EXPECT_TRUE(badge->visible());
  // With the badge shown, the end of the timeline is the next thing due; that frame sets the final
  // x and runs the completion.
  EXPECT_NEAR(engine_.nextWorkTime(), 1.0, 1e-9);
  frameAt(1.0);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(virus->x(), 100);
  EXPECT_EQ(engine_.nextWorkTime(), kNever);
}

TEST_F(UnseenAnimationTest, AMoveIntoViewAnimatesAndAMoveOutsideDoesNot) {
  // The screen is 1136 wide. Going from 2000 to 500 at 1500 a second, the shape crosses its right
  // edge after about 0.58 s; the second move ends at 1500 and does not reach it.
  auto in = transition({moveX(0, 2000, 500, 1)});
  in->play();
  EXPECT_TRUE(ui::isAnimating()) << "it comes into view on its way";
  in->stop();
  auto out = transition({moveX(0, 2000, 1500, 1)});
  out->play();
  EXPECT_FALSE(ui::isAnimating()) << "it stays beyond the screen's edge";
}

TEST_F(UnseenAnimationTest, AHiddenMoveWakesAtItsEndToFinish) {
  virus->setVisible(false);
  bool arrived = false;
  virus->tweenMove(300, 0, 0.5, [&arrived] { arrived = true; });
  EXPECT_FALSE(ui::isAnimating());
  // Hidden, the move skips the frames on its way, but its completion is still owed at 0.5 s.
  EXPECT_NEAR(engine_.nextWorkTime(), 0.5, 1e-9);
  frameAt(0.5);
  EXPECT_TRUE(arrived);
  EXPECT_FLOAT_EQ(virus->x(), 300);
}

TEST_F(UnseenAnimationTest, AMovieClipTurnsItsFramesOnlyWhileSeenAndCatchesUp) {
  auto clip = std::make_shared<ui::MovieClip>();
  clip->setSize(50, 50);
  room->addChild(clip);
  ui::MovieClipData frames;
  frames.interval = 0.2f;
  frames.frames.resize(3);
  clip->setFrames(frames);
  EXPECT_NEAR(ui::nextScheduledFrame(), 0.2, 1e-6);
  clip->setVisible(false);
  // Unlike a move, a looping clip has no end to report, so hidden it needs no frame.
  EXPECT_EQ(ui::nextScheduledFrame(), kNever);
  clock_->time = 0.5;
  clip->setVisible(true);
  frameAt(0.5);
  EXPECT_EQ(clip->frame(), 2) << "turned at 0.2 and 0.4";
  // The rhythm counts from the start, not from the late frame: 0.6 and not 0.5 + 0.2 = 0.7.
  EXPECT_NEAR(ui::nextScheduledFrame(), 0.6, 1e-6);
}

}  // namespace
