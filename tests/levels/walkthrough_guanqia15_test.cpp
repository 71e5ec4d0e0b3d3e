// Level guanqia15 (the ear for the painter, the coin for the boy's call, the
// mahjong players) through real input: the level's steps. Its endings:
// walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia15.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia15.h"

using levels::LevelController;

namespace {

using namespace walkthroughs::guanqia15;

class Guanqia15 : public RoomFixture<UIVelmora::UI_contentguanqia15> {};

TEST_F(Guanqia15, ThePainterKeepsTheInputBlockedUntilHisCoinHasLanded) {
  bootInto(kLevel);
  EXPECT_FALSE(room().m_n109->visible());
  run("show **/Content/n118");
  run("tap **/Content/n118");
  wait(0.6);
  run("show **/Content/n114");
  run("drag **/BackPack/n118 **/Content/n114");
  EXPECT_TRUE(blocked());
  wait(0.7);  // past the 0.5 s task, before the transition's end
  EXPECT_TRUE(room().m_coinReady->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.5);
  EXPECT_FALSE(room().m_coinReady->isPlaying());
  EXPECT_FALSE(blocked());
  EXPECT_EQ(backpackSize(), 0);
  EXPECT_TRUE(room().m_n109->visible());
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Guanqia15, TheEarOnTheBoyFliesBack) {
  bootInto(kLevel);
  run("show **/Content/n118");
  run("tap **/Content/n118");
  wait(0.6);
  run("show **/Content/n113");
  run("drag **/BackPack/n118 **/Content/n113");
  EXPECT_TRUE(printed("log: arg1: n118 on arg2: n113"));
  wait(0.6);
  EXPECT_EQ(backpackNames(), "n118");
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Guanqia15, TheCoinClearsWithoutTheEarPanningRightThenTwiceLeft) {
  bootInto(kLevel);
  // The package shows the coin only once the painter has his ear; the script tests no stage.
  room().m_n109->setVisible(true);
  run("tap **/Content/n109");
  wait(0.6);
  run("drag **/BackPack/n109 **/Content/n113");
  EXPECT_TRUE(room().m_boyPhone->isPlaying());
  wait(0.2);
  EXPECT_EQ(panel(), 1);
  wait(0.1);
  EXPECT_EQ(panel(), 2);
  wait(1.2);  // the call has ended, the winning scene plays
  EXPECT_TRUE(room().m_gameWin->isPlaying());
  EXPECT_EQ(panel(), 2);
  wait(0.3);
  EXPECT_EQ(panel(), 0);
  EXPECT_EQ(controller()->mSceneChangeType, LevelController::MiddleToLeft);
  EXPECT_TRUE(blocked());
  wait(3.5);
  EXPECT_NE(onRoot("UIWin"), nullptr);
  EXPECT_EQ(game().currentAchievementIndex, 1);
  EXPECT_TRUE(data().getAchievementsState("guanqia15_1"));
}

}  // namespace
