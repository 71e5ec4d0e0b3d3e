// Level 7, played through real input from the main menu: washing (and the
// pan that follows it), the washed stages that take no second wash, the
// apples and the basin. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia07.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia07.h"

using levels::LevelController;

namespace {

using Room = UIVelmora::UI_contentguanqia07;
using namespace walkthroughs::guanqia07;

class Guanqia07 : public RoomFixture<Room, kLevel> {
 protected:
  // Taps the good apple and checks the ending it starts, then its record.
  void goodAppleEnds(const std::string& key, const std::shared_ptr<ui::Transition>& transition) {
    play("show **/Content/n120\ntap **/Content/n120");
    EXPECT_TRUE(transition->isPlaying()) << key;
    wait(3.5);
    EXPECT_TRUE(data().getAchievementsState(key));
  }
};

TEST_F(Guanqia07, WashingBlocksInputPansRightAfterOneSecondAndSetsTheStageAtItsEnd) {
  play("show **/Content/n128\ntap **/Content/n128\nwait 1\nshow **/Content/n93");
  run("drag **/BackPack/n128 **/Content/n93");
  EXPECT_TRUE(room().m_washhand->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.9);
  EXPECT_EQ(controller()->mSceneType, LevelController::onMiddle);
  EXPECT_TRUE(blocked());
  wait(0.15);
  EXPECT_EQ(controller()->mSceneType, LevelController::onRight);
  EXPECT_EQ(controller()->mSceneChangeType, LevelController::MiddleToRight);
  wait(0.3);
  EXPECT_FALSE(room().m_washhand->isPlaying());
  EXPECT_FALSE(blocked());
  EXPECT_EQ(backpackNames(), "");  // the bottle was used up
  EXPECT_TRUE(room().m_n93->isShown());
  goodAppleEnds("guanqia07_1", room().m_gameWin);
}

TEST_F(Guanqia07, AfterSoapTheAlcoholFliesBackAndTheGoodAppleFails) {
  play(kWashWithSoap);
  play("show **/Content/n128\ntap **/Content/n128\nwait 1\nshow **/Content/n93");
  run("drag **/BackPack/n128 **/Content/n93");
  EXPECT_TRUE(printed("log: arg1: n128 on arg2: n93"));
  EXPECT_FALSE(room().m_washhand->isPlaying());
  wait(1);
  EXPECT_EQ(backpackNames(), "n128");
  EXPECT_FALSE(blocked());
  goodAppleEnds("guanqia07_-3", room().m_gameOver3);
}

TEST_F(Guanqia07, BadAppleFailsAlsoAfterWashingWithAlcohol) {
  play(kWashWithAlcohol);
  play("show **/Content/n119\ntap **/Content/n119");
  EXPECT_TRUE(room().m_gameOver2->isPlaying());
  wait(1.1);  // the arrow pressed one second later at the right edge changes nothing
  EXPECT_EQ(controller()->mSceneType, LevelController::onRight);
  wait(2.5);
  EXPECT_TRUE(data().getAchievementsState("guanqia07_-2"));
  EXPECT_FALSE(data().getAchievementsState("guanqia07_1"));
}

TEST_F(Guanqia07, ItemsTheBoyDoesNotTakeFlyBack) {
  play("tap **/Content/n122\nwait 1");
  // The soap dropped on the basin, which takes no drops: nothing happens.
  run("drag **/BackPack/n122 **/Content/n107");
  wait(1);
  EXPECT_EQ(backpackNames(), "n122");
  EXPECT_FALSE(room().m_washhand->isPlaying());
  EXPECT_FALSE(blocked());
}

TEST_F(Guanqia07, BasinOnlyTogglesItsTap) {
  auto basin = room().m_n107;
  for (int expected : {1, 0}) {
    run("tap **/Content/n107");
    EXPECT_EQ(basin->m_c1->selectedIndex(), expected);
    EXPECT_TRUE(basin->m_t0->isPlaying());
    wait(0.5);
  }
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  // The stage is still the first: the good apple fails.
  goodAppleEnds("guanqia07_-3", room().m_gameOver3);
}

}  // namespace
