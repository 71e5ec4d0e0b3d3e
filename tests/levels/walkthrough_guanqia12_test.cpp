// Level 12, played through real input from the main menu: the writing desk
// and its book, the bed and the basket that fail before the boy reads, and
// the key that opens the small desk. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia12.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia12.h"

using levels::LevelController;

namespace {

using Room = UIVelmora::UI_contentguanqia12;
using namespace walkthroughs::guanqia12;

class Guanqia12 : public RoomFixture<Room, kLevel> {};

TEST_F(Guanqia12, TheWritingDeskShowsAndHidesTheBookUntilItIsTaken) {
  auto book = room().m_n128;
  EXPECT_FALSE(book->visible());
  for (const bool open : {true, false, true}) {
    run("tap **/Content/n113");
    EXPECT_EQ(room().m_n113->m_c1->selectedIndex(), open ? 1 : 0);
    EXPECT_EQ(book->visible(), open);
    wait(0.5);
  }
  run("tap **/Content/n128");
  wait(1);
  run("tap **/Content/n113");
  EXPECT_EQ(room().m_n113->m_c1->selectedIndex(), 0);
  EXPECT_EQ(room().getChild("n128"), nullptr);
  EXPECT_EQ(backpackNames(), "n128");
}

TEST_F(Guanqia12, TheBasketBeforeTheBoyReadsShowsTheKeyThenFailsAndPansLeft) {
  run("show **/Content/n120");
  run("tap **/Content/n120");
  EXPECT_TRUE(room().m_n120->m_down->isPlaying());
  EXPECT_FALSE(blocked());
  wait(0.45);
  EXPECT_TRUE(room().m_n129->visible());
  EXPECT_TRUE(room().m_gameOver->isPlaying());
  EXPECT_TRUE(blocked());
  EXPECT_EQ(controller()->mSceneType, LevelController::onRight);
  wait(0.5);
  EXPECT_EQ(controller()->mSceneType, LevelController::onMiddle);
}

TEST_F(Guanqia12, OnceTheBoyReadsTheBedOnlyOpens) {
  play(kBookToTheBoy);
  run("show **/Content/n133");
  run("tap **/Content/n133");
  EXPECT_TRUE(room().m_n133->m_open->isPlaying());
  wait(1);
  EXPECT_FALSE(room().m_gameOver->isPlaying());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(blocked());
  EXPECT_EQ(controller()->mSceneType, LevelController::onRight);
}

// The basket tapped while the bed still opens: the level fails once and the
// room pans once, to the bat's scene.
TEST_F(Guanqia12, TheBedAndTheBasketTappedTogetherFailOnceAndPanOnce) {
  run("show **/Content/n133");
  run("tap **/Content/n133");
  wait(0.1);
  run("tap **/Content/n120");
  wait(1.5);
  EXPECT_EQ(controller()->mSceneType, LevelController::onMiddle);
  wait(3);
  EXPECT_NE(onRoot("UILose"), nullptr);
  EXPECT_EQ(count("analytics: level-fail 12"), 1);
  EXPECT_EQ(controller()->mSceneType, LevelController::onMiddle);
}

TEST_F(Guanqia12, TheKeyOpensTheSmallDeskAndShowsTheMask) {
  play(std::string(kBookToTheBoy) + kTakeTheKey);
  run("show **/Content/n115");
  run("drag **/BackPack/n129 **/Content/n115");
  EXPECT_EQ(room().m_n115->m_c1->selectedIndex(), 1);
  EXPECT_TRUE(room().m_n115->m_open->isPlaying());
  EXPECT_FALSE(room().m_n138->visible());
  EXPECT_FALSE(blocked());
  wait(0.6);
  EXPECT_TRUE(room().m_n138->visible());
  EXPECT_EQ(backpackNames(), "");  // the key was used
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Guanqia12, TheKeyOnTheBoyFliesBack) {
  play(std::string(kBookToTheBoy) + kTakeTheKey);
  run("show **/Content/n140");
  run("drag **/BackPack/n129 **/Content/n140");
  EXPECT_TRUE(printed("log: arg1: n129 on arg2: n140"));
  wait(1);
  EXPECT_EQ(backpackNames(), "n129");
  EXPECT_FALSE(controller()->endingInProgress());
}

}  // namespace
