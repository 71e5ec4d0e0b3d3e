// Level 11, played through real input from the main menu: the plug and the
// router, the charger that makes the stool pickable, the computer that takes
// the charger, and the small desk. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia11.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia11.h"

using levels::LevelController;

namespace {

using Room = UIVelmora::UI_contentguanqia11;
using namespace walkthroughs::guanqia11;

// The tests tap and drag items, then check the transitions, the backpack and the panel in view.
// Items depend on each other: tapping the charger n114 makes the stool ndesk pickable, and the
// small desk n112 controls whether the phone n116 can be seen. Several checks are made both before
// and after a wait, because scenes and pickups take time to complete.
class Guanqia11 : public RoomFixture<Room, kLevel> {};

TEST_F(Guanqia11, ThePlugSwitchesTheRouterOnAndOff) {
  auto& plug = *room().m_n125->m_c1;
  run(kPlugIn);
  EXPECT_EQ(plug.selectedIndex(), 1);
  EXPECT_TRUE(room().m_n131->m_open->isPlaying());
  wait(1);
  run(kPlugIn);
  EXPECT_EQ(plug.selectedIndex(), 0);
  EXPECT_TRUE(room().m_n131->m_close->isPlaying());
  EXPECT_FALSE(blocked());
}

TEST_F(Guanqia11, ThePhoneWithPowerButNoStoolPlaysThePhoneSceneThenFailsAndPansLeft) {
  play(std::string(kPlugIn) + kTakeThePhone + kPhoneToTheBoy);
  EXPECT_TRUE(room().m_phone->isPlaying());
  EXPECT_TRUE(blocked());
  EXPECT_EQ(controller()->mSceneType, LevelController::onRight);
  // The phone scene has to end before the failing one starts. At 1.5 s after the drop the room has
  // panned one panel, from right to middle.
  wait(1.35);
  EXPECT_TRUE(room().m_gameOver2->isPlaying());
  EXPECT_FALSE(room().m_gameWin->isPlaying());
  wait(0.15);
  EXPECT_EQ(controller()->mSceneType, LevelController::onMiddle);
}

// A full backpack keeps the charger in the room; its taps still make the stool pickable.
TEST_F(Guanqia11, TheChargerTapMakesTheStoolPickableEvenWithAFullBackpack) {
  for (const char* name : {"f1", "f2", "f3", "f4"}) addFiller(name);
  run("show **/Content/n114");
  // The second tap repeats the unlocking while the charger is still in the room. The log count
  // below then shows that one tap on the stool is handled once, not twice.
  for (int tap = 1; tap <= 2; ++tap) {
    run("tap **/Content/n114");
    ASSERT_NE(onRoot("UIYes"), nullptr);  // the full backpack's notice
    run("tap #UIYes/btnClose");
  }
  wait(1);
  EXPECT_NE(room().getChild("n114"), nullptr);
  EXPECT_EQ(backpackSize(), 4);
  // Frees one of the four places. With f1 gone, the stool lands behind the rest, giving
  // f2,f3,f4,ndesk.
  hud().m_BackPack->removeItemAt(0);
  run("tap **/Content/ndesk");
  wait(1);
  EXPECT_EQ(backpackNames(), "f2,f3,f4,ndesk");
  EXPECT_EQ(count("log: onClickedndesk"), 1);
  EXPECT_EQ(room().getChild("ndesk"), nullptr);
}

TEST_F(Guanqia11, TheStoolIsNotPickableBeforeTheCharger) {
  run("show **/Content/ndesk");
  run("tap **/Content/ndesk");
  // Leaves time for a pickup to finish, so an empty backpack means that none was started.
  wait(1);
  EXPECT_EQ(backpackNames(), "");
  EXPECT_NE(room().getChild("ndesk"), nullptr);
}

TEST_F(Guanqia11, TheChargerOnTheComputerIsUsedUpAndOpensIt) {
  play(kTakeTheCharger);
  run("drag **/BackPack/n114 **/Content/n109");
  EXPECT_TRUE(printed("log: arg1: n114 on arg2: n109"));
  EXPECT_TRUE(room().m_n109->m_open->isPlaying());
  EXPECT_FALSE(blocked());
  wait(1);
  EXPECT_EQ(backpackNames(), "");
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Guanqia11, ClosingTheSmallDeskAfterThePhoneWasTakenChangesNothingElse) {
  // Taking the phone leaves the desk open, so the next tap closes it and returns it to page 0.
  play(kTakeThePhone);
  EXPECT_EQ(backpackNames(), "n116");
  run("tap **/Content/n112");
  EXPECT_EQ(room().m_n112->m_c1->selectedIndex(), 0);
  EXPECT_TRUE(room().m_n112->m_close->isPlaying());
  // Closing normally hides the phone. The wait lets that step finish with the phone already in the
  // backpack, where it must stay.
  wait(0.5);
  EXPECT_EQ(room().getChild("n116"), nullptr);
  EXPECT_EQ(backpackNames(), "n116");
  EXPECT_FALSE(blocked());
}

TEST_F(Guanqia11, TheSmallDeskShowsAndHidesThePhone) {
  auto phone = room().m_n116;
  run("show **/Content/n112");
  run("tap **/Content/n112");
  EXPECT_FALSE(phone->visible());  // shown when the opening completes
  wait(0.5);
  EXPECT_TRUE(phone->visible());
  run("tap **/Content/n112");
  // Visibility is read only after the closing has had time to complete, as with the opening above.
  wait(0.5);
  EXPECT_FALSE(phone->visible());
}

}  // namespace
