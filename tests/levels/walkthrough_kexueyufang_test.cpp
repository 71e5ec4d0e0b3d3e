// Level kexueyufang (level 5), played through real input from the main menu:
// the television and its remote, the cabinet, the remedies, the sprays and
// the door. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentkexueyufang.h"
#include "level_fixture.h"
#include "levels/walkthroughs/kexueyufang.h"

namespace {

using Room = UIVelmora::UI_contentkexueyufang;
using namespace walkthroughs::kexueyufang;

class Kexueyufang : public RoomFixture<Room, kLevel> {
 protected:
  int tvPage() { return room().m_n124->m_c1->selectedIndex(); }
  // Drops the remote (in the backpack) on the television and lets it fly back.
  void remoteOnTv() {
    run("drag **/BackPack/n103 **/Content/n124");
    wait(1);
  }
  // Waits for the level's dialog and checks the cleared ending was reported once.
  void expectClearedOnce() {
    wait(3.5);
    EXPECT_NE(onRoot("UIWin"), nullptr) << output();
    EXPECT_EQ(count("sound: win"), 1);
    EXPECT_EQ(count("analytics: level-finish 5"), 1);
    EXPECT_EQ(count("analytics: level-fail"), 0);
    EXPECT_TRUE(data().getAchievementsState("kexueyufang_1"));
  }
};

TEST_F(Kexueyufang, TelevisionFollowsTheRemoteOnlyWhileThePlugIsIn) {
  EXPECT_FALSE(room().m_n108->visible());
  play("show **/Content/n103\ntap **/Content/n103\nwait 1");
  remoteOnTv();  // plug out: the remote flies back and no line is written
  EXPECT_EQ(count("log: arg1: n103 on arg2: n124"), 0);
  EXPECT_EQ(backpackNames(), "n103");
  EXPECT_EQ(tvPage(), 0);

  run("tap **/Content/n125");
  EXPECT_EQ(room().m_n125->m_c1->selectedIndex(), 1);
  EXPECT_EQ(tvPage(), 0);
  for (int expected : {3, 4, 0}) {
    remoteOnTv();
    EXPECT_EQ(tvPage(), expected);
    EXPECT_FALSE(room().m_n108->visible());
  }
  remoteOnTv();  // the fourth drop shows the medicine on page 1
  EXPECT_EQ(tvPage(), 1);
  EXPECT_TRUE(room().m_n108->visible());
  remoteOnTv();
  EXPECT_EQ(tvPage(), 2);
  EXPECT_FALSE(room().m_n108->visible());
  EXPECT_EQ(count("log: arg1: n103 on arg2: n124"), 5);
  EXPECT_EQ(backpackNames(), "n103");

  run("tap **/Content/n125");  // unplugged: the television goes dark
  EXPECT_EQ(room().m_n125->m_c1->selectedIndex(), 0);
  EXPECT_EQ(tvPage(), 0);
  run("tap **/Content/n125");  // plugged in again: the counter starts over at 2
  remoteOnTv();
  EXPECT_EQ(tvPage(), 3);
  EXPECT_FALSE(blocked());
}

TEST_F(Kexueyufang, CabinetStartsOpenAndItsFirstTapClosesIt) {
  auto& cabinet = *room().m_guizi;
  EXPECT_EQ(cabinet.m_c1->selectedIndex(), 1);
  EXPECT_FLOAT_EQ(cabinet.m_n56->alpha(), 1);
  EXPECT_TRUE(room().m_n90->visible());
  EXPECT_FALSE(room().m_n109->visible());

  play("show **/Content/guizi\ntap **/Content/guizi");
  EXPECT_EQ(cabinet.m_c1->selectedIndex(), 0);
  EXPECT_TRUE(room().m_n90->visible());  // the swap waits for the closing to finish
  wait(0.5);
  EXPECT_FALSE(room().m_n90->visible());
  EXPECT_TRUE(room().m_n109->visible());

  play("tap **/Content/n109\nwait 1\ntap **/Content/guizi\nwait 0.5");  // the medicine is gone: skipped
  EXPECT_EQ(cabinet.m_c1->selectedIndex(), 1);
  EXPECT_TRUE(room().m_n90->visible());
  EXPECT_EQ(backpackNames(), "n109");
  EXPECT_EQ(room().getChild("n109"), nullptr);
}

// The mask shows on the sister as soon as she has it; she still takes the other remedies.
TEST_F(Kexueyufang, TheSisterWearsTheMaskOnceSheHasIt) {
  play(kTakeMaskAndHerb);
  play("show **/Content/n98\ndrag **/BackPack/n90 **/Content/n98");
  wait(0.5);
  EXPECT_TRUE(room().m_n95->isShown());
  EXPECT_FLOAT_EQ(room().m_n95->alpha(), 1);
  EXPECT_FLOAT_EQ(room().m_n98->alpha(), 0);
  run("drag **/BackPack/n109 **/Content/n98");
  EXPECT_TRUE(printed("log: arg1: n109 on arg2: n98"));
  EXPECT_EQ(room().m_jiejiekaixin->selectedIndex(), 2);
  EXPECT_EQ(backpackSize(), 0);
}

TEST_F(Kexueyufang, ItemsTheSisterDoesNotTakeFlyBack) {
  play(kTakeDisinfectants);
  play("show **/Content/n103\ntap **/Content/n103\nwait 1\nshow **/Content/n98");
  run("drag **/BackPack/n103 **/Content/n98");
  run("drag **/BackPack/n138 **/Content/n98");
  wait(1);
  EXPECT_TRUE(printed("log: arg1: n103 on arg2: n98"));
  EXPECT_TRUE(printed("log: arg1: n138 on arg2: n98"));
  EXPECT_EQ(room().m_jiejiekaixin->selectedIndex(), 0);
  EXPECT_EQ(backpackNames(), "n139,n103,n138");
  // The remote on a virus flies back too.
  play("show **/Content/n107\ndrag **/BackPack/n103 **/Content/n107\nwait 1");
  EXPECT_EQ(room().m_bingdufinished->selectedIndex(), 0);
  EXPECT_EQ(room().m_n107->m_c1->selectedIndex(), 0);
  EXPECT_EQ(backpackNames(), "n139,n138,n103");
}

TEST_F(Kexueyufang, SprayedVirusTakesNoSecondSpray) {
  play(kTakeDisinfectants);
  play("drag **/BackPack/n139 **/Content/n107");
  EXPECT_EQ(room().m_n107->m_c1->selectedIndex(), 1);
  EXPECT_TRUE(room().m_n107->m_penwu->isPlaying());
  run("drag **/BackPack/n138 **/Content/n107");  // while the first spray still plays
  EXPECT_TRUE(printed("log: arg1: n138 on arg2: n107"));
  EXPECT_EQ(room().m_bingdufinished->selectedIndex(), 1);
  wait(1);
  EXPECT_EQ(backpackNames(), "n138");
  EXPECT_EQ(room().getChild("n107"), nullptr);
  EXPECT_TRUE(room().m_n107->isDisposed());
  // The other virus still takes it.
  play("show **/Content/n114\ndrag **/BackPack/n138 **/Content/n114\nwait 1.2");
  EXPECT_EQ(room().m_bingdufinished->selectedIndex(), 2);
  EXPECT_EQ(room().getChild("n114"), nullptr);
  EXPECT_FALSE(controller()->endingInProgress());  // the sister has no remedy yet
  EXPECT_FALSE(blocked());
}

TEST_F(Kexueyufang, LastSprayClearsTheLevelWhenItsSprayCompletes) {
  play(std::string(kTakeMaskAndHerb) + kGiveMaskAndHerb + kTakeTvMedicine +
       "show **/Content/n98\ndrag **/BackPack/n108 **/Content/n98");
  EXPECT_EQ(room().m_jiejiekaixin->selectedIndex(), 3);
  EXPECT_FALSE(controller()->endingInProgress());
  play(kTakeDisinfectants);
  play("show **/Content/n107\ndrag **/BackPack/n139 **/Content/n107\nwait 1.2");
  EXPECT_FALSE(controller()->endingInProgress());
  play("show **/Content/n114\ndrag **/BackPack/n138 **/Content/n114");
  EXPECT_EQ(room().m_bingdufinished->selectedIndex(), 2);
  EXPECT_FALSE(room().m_gameWin->isPlaying());
  EXPECT_FALSE(blocked());
  wait(1.05);
  EXPECT_EQ(room().getChild("n114"), nullptr);
  EXPECT_TRUE(room().m_gameWin->isPlaying());
  EXPECT_TRUE(blocked());
  expectClearedOnce();
}

TEST_F(Kexueyufang, ThirdRemedyWhileTheLastSprayPlaysClearsOnce) {
  play(std::string(kTakeMaskAndHerb) + kGiveMaskAndHerb + kTakeDisinfectants +
       "show **/Content/n107\ndrag **/BackPack/n139 **/Content/n107\nwait 1.2\n" + kTakeTvMedicine);
  ASSERT_EQ(backpackNames(), "n138,n103,n108");
  play("show **/Content/n114\ndrag **/BackPack/n138 **/Content/n114\ntap **/BtnRight");
  wait(0.45);
  pressAndMove(centreOf("**/BackPack/n108"), {centreOf("**/Content/n98")});
  lift();
  EXPECT_TRUE(printed("log: arg1: n108 on arg2: n98"));
  EXPECT_TRUE(room().m_gameWin->isPlaying());
  EXPECT_TRUE(room().m_n114->m_penwu->isPlaying());  // its completion finds the level cleared
  expectClearedOnce();
}

TEST_F(Kexueyufang, DoorOnlyOpensAndCloses) {
  auto& door = *room().m_n86;
  play("show **/Content/n86\ntap **/Content/n86");
  EXPECT_EQ(door.m_c1->selectedIndex(), 1);
  EXPECT_TRUE(door.m_open->isPlaying());
  play("wait 0.5\ntap **/Content/n86");
  EXPECT_EQ(door.m_c1->selectedIndex(), 0);
  EXPECT_TRUE(door.m_close->isPlaying());
  wait(3);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_EQ(onRoot("UILose"), nullptr);
}

}  // namespace
