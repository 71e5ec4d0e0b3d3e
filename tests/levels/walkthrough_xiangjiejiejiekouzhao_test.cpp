// Level xiangjiejiejiekouzhao (level 3: the mask, the broom, the money and the
// sister) through real input: the level's edge cases. Its endings:
// walkthrough_test.cpp.
#include "UIVelmora/UI_contentxiangjiejiejiekouzhao.h"
#include "level_fixture.h"
#include "levels/walkthroughs/xiangjiejiejiekouzhao.h"

namespace {

using namespace walkthroughs::xiangjiejiejiekouzhao;

// Boots the level for each test, drives it with scripted show, tap and drag steps, then reads the
// room, the backpack and the log. Results are checked after waits, since taken items and scenes
// need time to settle. The getChild check comes first in maskShown, so a mask that has left the
// room counts as not shown whatever its own flag says. Each tapCabinet call toggles the cabinet,
// so the tests must count their calls.
class Xiangjiejiejiekouzhao : public RoomFixture<UIVelmora::UI_contentxiangjiejiejiekouzhao> {
 protected:
  bool maskShown() { return room().getChild("n90") && room().m_n90->visible(); }
  void tapCabinet() {
    run("show **/Content/guizi");
    run("tap **/Content/guizi");
    wait(1);
  }
};

TEST_F(Xiangjiejiejiekouzhao, TheMaskShowsOnlyWhileTheCabinetIsOpen) {
  bootInto(kLevel);
  EXPECT_FALSE(maskShown());
  tapCabinet();
  EXPECT_TRUE(maskShown());
  tapCabinet();
  EXPECT_FALSE(maskShown());
  tapCabinet();
  run("tap **/Content/n90");
  wait(1);
  EXPECT_EQ(backpackNames(), "n90");
  // Closing and opening again with the mask taken changes nothing else.
  tapCabinet();
  // This fifth toggle leaves the cabinet open, so the missing mask below cannot be explained by
  // closed doors.
  tapCabinet();
  EXPECT_EQ(room().getChild("n90"), nullptr);
  EXPECT_EQ(backpackNames(), "n90");
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Xiangjiejiejiekouzhao, ItemsTheTargetsDoNotTakeFlyBack) {
  bootInto(kLevel);
  run("show **/Content/n105");
  run("tap **/Content/n105");
  wait(1);
  run("show **/Content/n102");
  run("drag **/BackPack/n105 **/Content/n102");
  wait(1);
  run("show **/Content/n101");
  run("drag **/BackPack/n105 **/Content/n101");
  wait(1);
  // The log lines prove both drops reached their targets; a drag that missed would also leave n105
  // in the backpack.
  EXPECT_TRUE(printed("log: arg1: n105 on arg2: n102"));
  EXPECT_TRUE(printed("log: arg1: n105 on arg2: n101"));
  EXPECT_EQ(backpackNames(), "n105");
  EXPECT_TRUE(room().m_n102->visible());
  EXPECT_FALSE(room().m_n120->visible());
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Xiangjiejiejiekouzhao, TheBroomOnTheBrotherWritesOneLineAndSweepsTheFood) {
  bootInto(kLevel);
  run("show **/Content/n105");
  run("tap **/Content/n105");
  wait(1);
  run("show **/Content/n116");
  run("drag **/BackPack/n105 **/Content/n116");
  EXPECT_TRUE(blocked());
  wait(2.5);
  EXPECT_EQ(count("log: arg1: n105 on arg2: n116"), 1);
  EXPECT_FALSE(room().m_n106->visible());
  EXPECT_EQ(backpackNames(), "n120");
  EXPECT_FALSE(blocked());
}

TEST_F(Xiangjiejiejiekouzhao, WithAFullBackpackTheMoneyStaysInTheRoomUntilTapped) {
  bootInto(kLevel);
  run("show **/Content/n105");
  run("tap **/Content/n105");
  wait(1);
  run("show **/Content/n106");
  run("drag **/BackPack/n105 **/Content/n106");
  // Added after the drag but before the wait, so the backpack is already full when the money
  // appears.
  for (const char* name : {"f1", "f2", "f3", "f4"}) addFiller(name);
  wait(2.5);
  EXPECT_EQ(backpackSize(), 4);
  ASSERT_NE(room().getChild("n120"), nullptr);
  EXPECT_TRUE(room().m_n120->visible());
  EXPECT_FALSE(blocked());
  ASSERT_NE(onRoot("UIYes"), nullptr);
  run("tap #UIYes/btnClose");
  wait(0.5);
  // Index 0 is f1; its free slot lets n120 in, at the end.
  hud().m_BackPack->removeChildAt(0);
  run("tap **/Content/n120");
  wait(1);
  EXPECT_EQ(room().getChild("n120"), nullptr);
  EXPECT_EQ(backpackNames(), "f2,f3,f4,n120");
}

}  // namespace
