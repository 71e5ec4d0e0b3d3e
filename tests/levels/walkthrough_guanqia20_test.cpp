// Level guanqia20 (the barber's shop) through real input: the steps out of
// order, and what comes after the last level of the first chapter. Its
// endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia20.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia20.h"

namespace {

using Room20 = UIVelmora::UI_contentguanqia20;
using namespace walkthroughs::guanqia20;

class Guanqia20 : public RoomFixture<Room20> {};

TEST_F(Guanqia20, StoolFreesTheInputBeforeTheStageChanges) {
  bootInto(20);
  play(kStoolDropped);
  EXPECT_TRUE(room().m_yiziReady->isPlaying());
  wait(0.6);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(room().m_yiziReady->isPlaying());
  wait(0.7);
  EXPECT_FALSE(room().m_yiziReady->isPlaying());
  EXPECT_TRUE(room().m_n154->visible());
  EXPECT_EQ(backpackNames(), "n155");
}

TEST_F(Guanqia20, GrandfatherTappedAgainReplaysHisStep) {
  bootInto(20);
  play(std::string(kStoolDropped) + "wait 1.3\ntap **/Content/n132");
  EXPECT_TRUE(room().m_yeyeReady->isPlaying());
  EXPECT_TRUE(blocked());
  wait(1.8);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(room().m_n132->visible());
  EXPECT_TRUE(room().m_n134->visible());
  // He has left his place in the room; a click from code still reaches his handler.
  room().m_n132->dispatchEvent(ui::events::kClick);
  EXPECT_TRUE(room().m_yeyeReady->isPlaying());
  EXPECT_TRUE(blocked());
  wait(1.8);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_TRUE(room().m_n134->visible());
}

// Items that no handler of their target lists fly back and change nothing.
TEST_F(Guanqia20, WrongItemsFlyBack) {
  bootInto(20);
  play(
      "show **/Content/n155\ntap **/Content/n155\nwait 0.6\ntap **/Content/n152\nwait 0.6\n"
      "show **/Content/n132\ndrag **/BackPack/n155 **/Content/n132\nwait 0.8\n"
      "drag **/BackPack/n152 **/Content/n132\nwait 0.8\n"
      "show **/Content/n93\ndrag **/BackPack/n152 **/Content/n93\nwait 0.8");
  EXPECT_TRUE(printed("log: arg1: n155 on arg2: n132"));
  EXPECT_TRUE(printed("log: arg1: n152 on arg2: n132"));
  EXPECT_TRUE(printed("log: arg1: n152 on arg2: n93"));
  EXPECT_EQ(backpackSize(), 2);
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(room().m_yeyeReady->isPlaying());
  EXPECT_FALSE(room().m_n134->visible());
}

// After the last level of the first chapter no level follows: the next button
// takes no stamina, even with none left, and answers with the coming-soon
// message over the main menu.
TEST_F(Guanqia20, NextAfterTheClearedEndingShowsComingSoonOnTheMainMenuForFree) {
  for (bool emptied : {false, true}) {
    SCOPED_TRACE(emptied ? "no stamina left" : "stamina left");
    bootInto(20);
    play(kCleared);
    wait(3.5);
    ASSERT_NE(onRoot("UIWin"), nullptr);
    if (emptied) data().setTiLi(-data().getTiLi());
    const int stamina = data().getTiLi();
    run("tap #UIWin/btnNext");
    EXPECT_FALSE(onRoot("UITiLi"));
    wait(4);
    EXPECT_EQ(engine().activeSceneName(), "Main");
    EXPECT_EQ(data().getTiLi(), stamina);
    auto message = onRoot("UIYes");
    ASSERT_NE(message, nullptr) << output();
    EXPECT_EQ(find("#UIYes/lblContent")->text(), data().getLocalValue("Chapter2IsComingSoon"));
  }
}

}  // namespace
