// Transitions: keyed items on a timeline, tweens, rounds, stop and restart.
#include "engine/audio.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// Plays transitions on the virtual clock and checks objects at moments chosen between the key
// times of the timeline. The fixture builds "Screen" afresh for each test, and its transition t0
// starts by itself, so a test about another transition may have to stop it. Sounds reach the tests
// as text lines through the audio listener. Where a check falls on a key time, one extra frame of
// kFrame carries the clock past it.
constexpr double kFrame = 1.0 / 60;

class TransitionTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Set before the screen is built, because t0 begins to play on creation.
    engine_.audio().setListener([this](const std::string& line) { sounds.push_back(line); });
    screen = create("Screen");
  }
  std::shared_ptr<ui::Component> screen;
  std::vector<std::string> sounds;
};

TEST_F(TransitionTest, AutoPlayRunsEveryKindOfItemOnItsTime) {
  auto t0 = screen->getTransition("t0");
  auto logo = screen->getChild("logo");
  auto clip = std::dynamic_pointer_cast<ui::MovieClip>(screen->getChild("clip"));
  auto button = std::dynamic_pointer_cast<ui::Button>(screen->getChild("btnStart"));
  auto blink = std::dynamic_pointer_cast<ui::Component>(screen->getChild("panel"))->getTransition("blink");
  ASSERT_TRUE(t0->isPlaying()) << "auto-play, not on the root";
  EXPECT_TRUE(logo->visible()) << "waits for its delay";

  // One frame past the 0.5 s delay: the opening values are now applied, with the logo hidden and
  // above the top edge.
  engine_.advance(0.5 + kFrame);
  EXPECT_FALSE(logo->visible());
  EXPECT_LT(logo->y(), 0);
  engine_.advance(0.1);
  EXPECT_TRUE(logo->visible());
  // 0.5 + 1/60 + 0.1 + 0.5 is about 1.12 s since creation; less the delay of 0.5 that gives 0.62.
  engine_.advance(0.5);  // 0.62 s into the timeline
  EXPECT_EQ(screen->getController("c1")->selectedPage(), "levels2");
  EXPECT_EQ(button->stateController()->selectedPage(), "down");
  EXPECT_TRUE(blink->isPlaying());
  EXPECT_FLOAT_EQ(screen->getChild("title")->y(), 160) << "unset x keeps x";
  EXPECT_FLOAT_EQ(screen->getChild("title")->x(), 368);
  EXPECT_FALSE(clip->playing());
  // About 0.72 s into the timeline, between the start of the clip and the sound, which is heard by
  // 0.82.
  engine_.advance(0.1);
  EXPECT_TRUE(clip->playing());
  EXPECT_TRUE(sounds.empty());
  engine_.advance(0.1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound: click"}));
  EXPECT_FLOAT_EQ(logo->y(), 40);
  EXPECT_TRUE(t0->isPlaying()) << "the endless scale tween keeps the round open";
}

TEST_F(TransitionTest, StopJumpsToTheEndWithoutCompletion) {
  auto t0 = screen->getTransition("t0");
  auto virus = screen->getChild("virus");
  bool completed = false;
  // One round without delay, which takes over from the automatic play.
  t0->play(1, 0, [&completed] { completed = true; });
  engine_.advance(0.25);
  // Without an argument, stop writes the end values of the items, so the logo is at 40 although
  // its move was still under way. The completion is dropped, and stop(false) is the form that
  // other tests use to end t0 without that jump.
  t0->stop();
  EXPECT_FALSE(t0->isPlaying());
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(screen->getChild("logo")->y(), 40);
  EXPECT_FLOAT_EQ(virus->rotation(), 360);
  EXPECT_FLOAT_EQ(virus->alpha(), 1);
  EXPECT_TRUE(sounds.empty()) << "stop plays no sound";
  engine_.advance(2);
  EXPECT_FLOAT_EQ(virus->rotation(), 360) << "nothing runs after stop";
}

// The length of a round holds the greatest repeat count a package may give.
TEST(TransitionLength, CountsEveryRoundOfTheLongestRepeat) {
  ui::TransitionItemData item;
  item.type = ui::TransitionItemType::XY;
  item.time = 1;
  // The tween is optional, so it has to be given a value before its fields are set.
  item.tween = ui::TweenData{};
  item.tween->duration = 0.5f;
  item.tween->delay = 0.25f;
  for (const int repeat : {0, 3, -1, 2147483647}) {
    SCOPED_TRACE(repeat);
    item.tweenRepeat = repeat;
    // An endless repeat counts as one round. The conversion comes before the addition, since
    // 2147483647 + 1 would overflow an int.
    const float rounds = repeat < 0 ? 1.0f : static_cast<float>(repeat) + 1.0f;
    // Start time, delay and rounds add up: repeat 3 gives 1 + 0.25 + 4 * 0.5 = 3.25.
    EXPECT_FLOAT_EQ(ui::Transition(ui::TransitionData{"t", false, 1, 0, {item}}).duration(),
                    1.25f + 0.5f * rounds);
  }
}

TEST_F(TransitionTest, RoundsCompletionRestartAndEndless) {
  auto selected = screen->getTransition("selected");
  EXPECT_FLOAT_EQ(selected->duration(), 0.2f);
  int done = 0;
  // Two rounds of 0.2 s end at 0.4 s: the checks at 0.1 and 0.35 s find it playing, the one at
  // 0.45 s finds it done, with a single call for both rounds.
  selected->play(2, 0, [&done] { ++done; });
  engine_.advance(0.1);
  EXPECT_NEAR(screen->y(), -10, 0.01) << "yoyo top";
  engine_.advance(0.25);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(selected->isPlaying());
  engine_.advance(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(selected->isPlaying());
  EXPECT_NEAR(screen->y(), 0, 0.01);

  int first = 0, second = 0;
  selected->play(1, 0, [&first] { ++first; });
  engine_.advance(0.1);
  selected->play(1, 0, [&second] { ++second; });
  // 0.25 s after the first play, which would have ended at 0.2, but only 0.15 s after the restart.
  engine_.advance(0.15);
  EXPECT_TRUE(selected->isPlaying()) << "restarted from the beginning";
  engine_.advance(0.1);
  EXPECT_EQ(first, 0) << "the earlier completion is dropped";
  EXPECT_EQ(second, 1);

  // A count of -1 has no last round; the 5 s that follow hold 25 of them.
  selected->play(-1);
  engine_.advance(5);
  EXPECT_TRUE(selected->isPlaying());
  selected->stop();
  EXPECT_FALSE(selected->isPlaying());
}

TEST_F(TransitionTest, DelayAndDisposeOfTheOwner) {
  auto selected = screen->getTransition("selected");
  bool done = false;
  selected->play(1, 0.5f, [&done] { done = true; });
  engine_.advance(0.4);
  EXPECT_FLOAT_EQ(screen->y(), 0);
  // Disposed at 0.4 s, still inside the delay of 0.5, so the start itself must be cancelled as
  // well as the completion.
  screen->dispose();
  engine_.advance(1);
  EXPECT_FALSE(done);
  EXPECT_FALSE(selected->isPlaying());
  selected->play();
  EXPECT_FALSE(selected->isPlaying()) << "a disposed owner plays nothing";
}

TEST_F(TransitionTest, NestedTransitionPlaysItsTimes) {
  auto panel = std::dynamic_pointer_cast<ui::Component>(screen->getChild("panel"));
  auto n1 = panel->getChild("n1");
  auto blink = panel->getTransition("blink");
  // t0 plays blink on its own timeline and could disturb the rounds counted here.
  screen->getTransition("t0")->stop(false);
  bool done = false;
  blink->play(2, 0, [&done] { done = true; });
  engine_.advance(0.2);
  EXPECT_NEAR(n1->alpha(), 0.3f, 0.02f);
  engine_.advance(0.4);
  EXPECT_FALSE(done);
  // The steps add up to 0.8 s, where the second round is due to end; the extra frame covers
  // rounding in that sum.
  engine_.advance(0.2 + kFrame);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(n1->alpha(), 1);
}

}  // namespace
}  // namespace uitest
