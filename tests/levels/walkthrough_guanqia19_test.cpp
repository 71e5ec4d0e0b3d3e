// Level guanqia19 (the drone) through real input: the steps taken too early,
// out of order or with the wrong item. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia19.h"
#include "UIVelmora/UI_guizi.h"
#include "UIVelmora/UI_wurenjiyaokong.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia19.h"

namespace {

using Room19 = UIVelmora::UI_contentguanqia19;
using namespace walkthroughs::guanqia19;

class Guanqia19 : public RoomFixture<Room19> {};

TEST_F(Guanqia19, CabinetShowsAndHidesTheScissorsUntilTheyAreTaken) {
  bootInto(19);
  EXPECT_FALSE(room().m_njiandao->visible());
  play("tap **/Content/guizi\nwait 0.6");
  EXPECT_TRUE(room().m_njiandao->visible());
  play("tap **/Content/guizi\nwait 0.6");
  EXPECT_FALSE(room().m_njiandao->visible());
  EXPECT_EQ(room().m_guizi->m_c1->selectedIndex(), 0);
  play("tap **/Content/guizi\nwait 0.6\ntap **/Content/njiandao\nwait 0.6");
  EXPECT_EQ(backpackNames(), "njiandao");
  EXPECT_EQ(room().getChild("njiandao"), nullptr);
  // Without the scissors in the room the cabinet still closes and opens.
  play("tap **/Content/guizi\nwait 0.6\ntap **/Content/guizi\nwait 0.6");
  EXPECT_EQ(room().m_guizi->m_c1->selectedIndex(), 1);
  EXPECT_EQ(backpackNames(), "njiandao");
}

TEST_F(Guanqia19, RemoteControlIsPickableOnlyOnceTheBatteryIsIn) {
  bootInto(19);
  run("tap **/Content/n139");
  wait(0.6);
  EXPECT_EQ(backpackSize(), 0);
  EXPECT_NE(room().getChild("n139"), nullptr);
  play(kPoweredRemote);
  EXPECT_EQ(room().m_n139->m_c1->selectedIndex(), 1);
  EXPECT_EQ(backpackNames(), "n139");
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
}

// The pad's step frees the input after 0.5 s, before the pad has landed.
TEST_F(Guanqia19, PadFreesTheInputBeforeItHasLanded) {
  bootInto(19);
  play(kPadDropped);
  EXPECT_TRUE(room().m_HReady->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.6);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(room().m_HReady->isPlaying());
  wait(1.0);
  EXPECT_FALSE(room().m_HReady->isPlaying());
  EXPECT_EQ(backpackSize(), 0);
}

// Items that no handler of their target lists fly back and change nothing.
TEST_F(Guanqia19, WrongItemsFlyBack) {
  bootInto(19);
  play(
      "tap **/Content/n142\nwait 0.6\ntap **/Content/guizi\nwait 0.6\ntap **/Content/njiandao\nwait 0.6\n"
      "drag **/BackPack/njiandao **/Content/n139\nwait 0.8\n"
      "show **/Content/n140\ndrag **/BackPack/n142 **/Content/n140\nwait 0.8\n"
      "drag **/BackPack/n142 **/Content/n143\nwait 0.8");
  EXPECT_TRUE(printed("log: arg1: njiandao on arg2: n139"));
  EXPECT_TRUE(printed("log: arg1: n142 on arg2: n140"));
  EXPECT_TRUE(printed("log: arg1: n142 on arg2: n143"));
  EXPECT_EQ(backpackSize(), 2);
  EXPECT_EQ(room().m_n139->m_c1->selectedIndex(), 0);
  EXPECT_FALSE(room().m_n145->visible());
  EXPECT_FALSE(controller()->endingInProgress());
}

}  // namespace
