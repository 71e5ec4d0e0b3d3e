// Level guanqia18 (the virus in the room) through real input: the steps that
// change nothing or fly back. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_bingduComp.h"
#include "UIVelmora/UI_contentguanqia18.h"
#include "UIVelmora/UI_didibedComp.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia18.h"

namespace {

using Room18 = UIVelmora::UI_contentguanqia18;
using namespace walkthroughs::guanqia18;

class Guanqia18 : public RoomFixture<Room18> {};

// Either bottle on the virus stops its idle animation and shows its sprayed page.
class Guanqia18Bottles : public Guanqia18, public ::testing::WithParamInterface<const char*> {};

TEST_P(Guanqia18Bottles, StopTheVirusAndShowItsSprayedPage) {
  const std::string bottle = GetParam();
  bootInto(18);
  auto virus = room().m_n114;
  ASSERT_TRUE(virus->m_t0->isPlaying());
  ASSERT_EQ(virus->m_c1->selectedIndex(), 0);
  play(bottle == "n108" ? kSpray : kSanitiser);
  play("show **/Content/n114\ndrag **/BackPack/" + bottle + " **/Content/n114");
  EXPECT_FALSE(virus->m_t0->isPlaying());
  EXPECT_EQ(virus->m_c1->selectedIndex(), 1);
  EXPECT_TRUE((bottle == "n108" ? room().m_gameWin : room().m_gameOver3)->isPlaying());
  EXPECT_EQ(backpackSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(SprayAndSanitiser, Guanqia18Bottles, ::testing::Values("n108", "n109"));

TEST_F(Guanqia18, KeyAtTheDoorBlocksUntilTheDeliveryArrivesAndChangesNothingElse) {
  bootInto(18);
  play("show **/Content/n123\ntap **/Content/n123\nwait 0.6\nshow **/Content/n86");
  run("drag **/BackPack/n123 **/Content/n86");
  EXPECT_TRUE(room().m_waimaiReady->isPlaying());
  EXPECT_TRUE(room().m_n113->visible());
  EXPECT_EQ(backpackSize(), 0);
  wait(1.2);
  EXPECT_TRUE(blocked());  // still blocked after the 0.5 s playback task
  wait(0.4);
  EXPECT_FALSE(room().m_waimaiReady->isPlaying());
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  // The door stays a door: a tap on it still ends -2.
  run("tap **/Content/n86");
  EXPECT_TRUE(room().m_gameOver2->isPlaying());
}

TEST_F(Guanqia18, BedOpensWithTheInputFreeThenEnds) {
  bootInto(18);
  play("show **/Content/n118\ntap **/Content/n118");
  EXPECT_TRUE(room().m_n118->m_open->isPlaying());
  EXPECT_FALSE(room().m_gameOver->isPlaying());
  EXPECT_FALSE(blocked());
  wait(0.5);
  EXPECT_FALSE(room().m_n118->m_open->isPlaying());
  EXPECT_TRUE(room().m_gameOver->isPlaying());
  EXPECT_TRUE(blocked());
}

// Leaving the level while the bed opens: its late completion ends nothing.
TEST_F(Guanqia18, LeavingWhileTheBedOpensRecordsNoEnding) {
  bootInto(18);
  play("show **/Content/n118\ntap **/Content/n118\ntap **/BtnPause\ntap #UIPause/btnBack");
  wait(3);
  EXPECT_EQ(engine().activeSceneName(), "Main");
  EXPECT_FALSE(data().getAchievementsState("guanqia18_-1"));
  EXPECT_EQ(count("analytics: level-fail"), 0);
  EXPECT_EQ(onRoot("UILose"), nullptr);
}

// Items that no handler of their target lists fly back and change nothing.
TEST_F(Guanqia18, WrongItemsFlyBack) {
  bootInto(18);
  play(
      "tap **/Content/n123\nwait 0.6\nshow **/Content/n109\ntap **/Content/n109\nwait 0.6\n"
      "show **/Content/n86\ndrag **/BackPack/n109 **/Content/n86\nwait 0.8\n"
      "show **/Content/n114\ndrag **/BackPack/n123 **/Content/n114\nwait 0.8");
  EXPECT_TRUE(printed("log: arg1: n109 on arg2: n86"));
  EXPECT_TRUE(printed("log: arg1: n123 on arg2: n114"));
  EXPECT_EQ(backpackSize(), 2);
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(room().m_n114->m_t0->isPlaying());
  EXPECT_FALSE(room().m_waimaiReady->isPlaying());
}

}  // namespace
