// Level 9, played through real input from the main menu: the coil that
// decides the second virus's ending, the first virus that can be sprayed
// again and again, and what flies back. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia09.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia09.h"

using levels::LevelController;

namespace {

using Room = UIVelmora::UI_contentguanqia09;
using namespace walkthroughs::guanqia09;

class Guanqia09 : public RoomFixture<Room, kLevel> {
 protected:
  int coil() { return room().m_n108->m_c1->selectedIndex(); }
};

TEST_F(Guanqia09, TheCoilIsPutOutOnceAndStaysOut) {
  EXPECT_EQ(coil(), 2);
  play(kPutOutTheCoil);
  EXPECT_EQ(coil(), 0);
  play(kPutOutTheCoil);
  EXPECT_EQ(coil(), 0);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Guanqia09, SprayingTheFirstVirusBlocksReturnsTheCanAndCanBeRepeated) {
  play(kTakeTheCan);
  run("show **/Content/n125");
  run("drag **/BackPack/n124 **/Content/n125");
  EXPECT_TRUE(printed("log: arg1: n124 on arg2: n125"));
  auto virus = room().m_n125;
  EXPECT_EQ(virus->m_c1->selectedIndex(), 1);
  EXPECT_TRUE(virus->m_penwu->isPlaying());
  EXPECT_TRUE(room().m_finishedbingdu01->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.8);
  EXPECT_EQ(backpackNames(), "n124");  // back while the blocker is up
  EXPECT_TRUE(blocked());
  wait(0.4);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(room().getChild("n128"), nullptr);

  // Again: the steps replay; the spray can copy is gone already.
  run("drag **/BackPack/n124 **/Content/n125");
  EXPECT_TRUE(room().m_finishedbingdu01->isPlaying());
  EXPECT_TRUE(blocked());
  wait(1.3);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(backpackNames(), "n124");
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_EQ(count("log: arg1: n124 on arg2: n125"), 2);
}

TEST_F(Guanqia09, TappingTheSecondVirusPansLeftHalfASecondLaterAndNotPastTheEdge) {
  run("tap **/Content/n133");
  EXPECT_TRUE(room().m_n133->m_selected->isPlaying());
  EXPECT_TRUE(room().m_gameOver3->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.45);
  EXPECT_EQ(controller()->mSceneType, LevelController::onMiddle);
  wait(0.1);
  EXPECT_EQ(controller()->mSceneType, LevelController::onLeft);
  EXPECT_EQ(controller()->mSceneChangeType, LevelController::MiddleToLeft);
}

TEST_F(Guanqia09, TheTimedPressOnTheLeftPanelChangesNothing) {
  run("tap **/Content/n133");
  hud().m_BtnLeft->dispatchEvent(ui::events::kClick);
  ASSERT_EQ(controller()->mSceneType, LevelController::onLeft);
  wait(0.6);
  EXPECT_EQ(controller()->mSceneType, LevelController::onLeft);
  EXPECT_EQ(controller()->mSceneChangeType, LevelController::MiddleToLeft);
}

// With the coil neither out nor burning the second virus is sprayed, nothing
// ends and the spray can comes back; a later spray tests again.
TEST_F(Guanqia09, SprayOnTheSecondVirusWithTheCoilOnPageOneNeitherClearsNorFails) {
  room().m_n108->m_c1->setSelectedIndex(1);
  play(kTakeTheCan);
  for (int spray = 1; spray <= 2; ++spray) {
    play(kSprayTheSecondVirus);
    EXPECT_TRUE(room().m_n133->m_penwu->isPlaying());
    EXPECT_FALSE(room().m_gameWin->isPlaying());
    EXPECT_FALSE(room().m_gameOver2->isPlaying());
    wait(1.2);
    EXPECT_EQ(backpackNames(), "n124");
    EXPECT_EQ(room().getChild("n129"), nullptr);
    EXPECT_FALSE(controller()->endingInProgress());
    EXPECT_FALSE(blocked());
  }
  EXPECT_FALSE(printed("on arg2: n133"));  // the second virus writes no drop line
}

// Targets that accept nothing the spray can is: the coil, the cabinet, the door.
class Guanqia09FliesBack : public Guanqia09, public ::testing::WithParamInterface<const char*> {};

TEST_P(Guanqia09FliesBack, TheSprayCanComesBackAndNothingChanges) {
  play(kTakeTheCan);
  const std::string target = std::string("**/Content/") + GetParam();
  run("show " + target);
  run("drag **/BackPack/n124 " + target);
  wait(1);
  EXPECT_EQ(backpackNames(), "n124");
  EXPECT_EQ(coil(), 2);
  EXPECT_FALSE(printed("log: arg1:"));
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(blocked());
}

INSTANTIATE_TEST_SUITE_P(Targets, Guanqia09FliesBack, ::testing::Values("n108", "guizi", "n86"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
