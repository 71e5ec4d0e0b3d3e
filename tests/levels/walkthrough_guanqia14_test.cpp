// Level guanqia14 (the clock, the plug and television, the dog and the door)
// through real input: the clock's and the plug's steps. Its endings:
// walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia14.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia14.h"

using levels::LevelController;

namespace {

using namespace walkthroughs::guanqia14;

class Guanqia14 : public RoomFixture<UIVelmora::UI_contentguanqia14> {};

TEST_F(Guanqia14, TheSeventhClockTapWinsAndPansLeftAQuarterSecondLater) {
  bootInto(kLevel);
  for (int tap = 1; tap <= 6; ++tap) run("tap **/Content/n119");
  EXPECT_EQ(room().m_n119->m_c1->selectedIndex(), 6);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());

  run("tap **/Content/n119");
  EXPECT_EQ(room().m_n119->m_c1->selectedIndex(), 7);
  EXPECT_TRUE(blocked());
  EXPECT_TRUE(room().m_gameWin->isPlaying());
  wait(0.2);
  EXPECT_EQ(panel(), 1);
  wait(0.1);
  EXPECT_EQ(panel(), 0);
  EXPECT_EQ(controller()->mSceneChangeType, LevelController::MiddleToLeft);
  // The second press meets the left edge and changes nothing.
  wait(0.3);
  EXPECT_EQ(panel(), 0);
  EXPECT_EQ(controller()->mSceneChangeType, LevelController::MiddleToLeft);
  EXPECT_FALSE(hud().m_BtnLeft->visible());
}

TEST_F(Guanqia14, ThePlugSwitchesTheTelevisionThroughItsPages) {
  bootInto(kLevel);
  const auto& plug = room().m_n125->m_c1;
  const auto& television = room().m_n124->m_c1;
  // Switch-on, off, on, on after off again: the pages 4, 0, 1, then 2.
  const int expected[][2] = {{1, 4}, {0, 0}, {1, 1}, {0, 0}, {1, 2}};
  for (const auto& [plugPage, televisionPage] : expected) {
    run("tap **/Content/n125");
    EXPECT_EQ(plug->selectedIndex(), plugPage);
    EXPECT_EQ(television->selectedIndex(), televisionPage);
  }
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_EQ(backpackSize(), 0);
}

TEST_F(Guanqia14, TheCabinetOnlyOpensAndCloses) {
  bootInto(kLevel);
  run("show **/Content/guizi");
  run("tap **/Content/guizi");
  wait(1);
  EXPECT_EQ(room().m_guizi->m_c1->selectedIndex(), 1);
  run("tap **/Content/guizi");
  wait(1);
  EXPECT_EQ(room().m_guizi->m_c1->selectedIndex(), 0);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_EQ(backpackSize(), 0);
}

}  // namespace
