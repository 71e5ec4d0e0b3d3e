// Level 8, played through real input from the main menu: the clock up to its
// last page, the night that falls once on the way, and the mother who only
// turns over before then. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia08.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia08.h"

namespace {

using Room = UIVelmora::UI_contentguanqia08;
using namespace walkthroughs::guanqia08;

class Guanqia08 : public RoomFixture<Room, kLevel> {
 protected:
  int clockPage() { return room().m_n114->m_c1->selectedIndex(); }
  int motherPage() { return room().m_n107->m_c1->selectedIndex(); }
};

TEST_F(Guanqia08, NightFallsOnceWhenTheClockReachesItsSeventhPage) {
  run("show **/Content/n114");
  for (int page = 1; page <= 6; ++page) {
    run("tap **/Content/n114");
    EXPECT_EQ(clockPage(), page);
    EXPECT_FALSE(room().m_night->isPlaying());
    EXPECT_FALSE(blocked());
  }
  run("tap **/Content/n114");
  EXPECT_EQ(clockPage(), 7);
  EXPECT_TRUE(room().m_night->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.5);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(room().m_night->isPlaying());  // still falling, input free again
  wait(0.4);
  EXPECT_FALSE(room().m_night->isPlaying());
  EXPECT_TRUE(room().m_n113->visible());
  for (int page = 8; page <= 10; ++page) {
    run("tap **/Content/n114");
    EXPECT_EQ(clockPage(), page);
    EXPECT_FALSE(room().m_night->isPlaying());
  }
  run("tap **/Content/n114");  // an eleventh tap leaves the last page
  EXPECT_EQ(clockPage(), 10);
  EXPECT_FALSE(room().m_night->isPlaying());
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Guanqia08, MotherOnlyTurnsOverBeforeMidnight) {
  for (int expected : {1, 0, 1}) {
    run("tap **/Content/n107");
    EXPECT_EQ(motherPage(), expected);
  }
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  // At midnight she wakes up rested, whichever way she lies.
  play(kClockToMidnight);
  run("tap **/Content/n107");
  EXPECT_EQ(motherPage(), 2);
  EXPECT_TRUE(room().m_gameWin->isPlaying());
  EXPECT_TRUE(blocked());
}

TEST_F(Guanqia08, DoorFailsAlsoAtNight) {
  play(kClockToMidnight);
  play("show **/Content/n86\ntap **/Content/n86");
  EXPECT_TRUE(room().m_gameOver->isPlaying());
  wait(3.5);
  EXPECT_NE(onRoot("UILose"), nullptr);
  EXPECT_TRUE(data().getAchievementsState("guanqia08_-1"));
  EXPECT_FALSE(data().getAchievementsState("guanqia08_1"));
}

}  // namespace
