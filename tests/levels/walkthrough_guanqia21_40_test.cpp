// The chapter-2 placeholder room through real input on one of its levels: the
// plug and the television, the cabinet and its mask, the bottles. The endings
// of every placeholder level: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia30.h"
#include "level_fixture.h"

namespace {

class Placeholder : public RoomFixture<UIVelmora::UI_contentguanqia30> {
 protected:
  static constexpr int kLevel = 30;
  int television() { return room().m_n124->m_c1->selectedIndex(); }
};

TEST_F(Placeholder, ThePlugCyclesTheTelevisionFromPageTwo) {
  bootInto(kLevel);
  EXPECT_EQ(television(), 2);
  EXPECT_EQ(room().m_n125->m_c1->selectedIndex(), 1);  // the set is on, so its plug is in
  for (const int page : {0, 4, 0, 1, 0, 2, 0, 3}) {
    run("tap **/Content/n125");
    EXPECT_EQ(television(), page);
  }
  EXPECT_EQ(room().m_n125->m_c1->selectedIndex(), 1);
}

TEST_F(Placeholder, TheCabinetShowsItsMaskWhileOpenAndTouchesNoBackpack) {
  bootInto(kLevel);
  run("show **/Content/guizi");
  EXPECT_FALSE(room().m_n90->visible());
  run("tap **/Content/guizi");
  wait(1);
  EXPECT_TRUE(room().m_n90->visible());
  // The mask is no prop here: a tap on it closes the cabinet behind it.
  run("tap **/Content/n90");
  wait(1);
  EXPECT_EQ(room().m_guizi->m_c1->selectedIndex(), 0);
  EXPECT_FALSE(room().m_n90->visible());
  EXPECT_NE(room().getChild("n90"), nullptr);
  EXPECT_EQ(backpackSize(), 0);
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Placeholder, TheBottlesGoIntoTheBackpackAndFlyBackFromEveryProp) {
  bootInto(kLevel);
  run("tap **/Content/n137");
  wait(1);
  EXPECT_EQ(count("log: onClickedn137"), 1);  // two listeners count, one picks up
  run("tap **/Content/n138");
  wait(1);
  EXPECT_EQ(backpackNames(), "n137,n138");
  run("drag **/BackPack/n137 **/Content/n124");
  wait(1);
  run("drag **/BackPack/n138 **/Content/n93");
  wait(1);
  EXPECT_EQ(backpackSize(), 2);
  EXPECT_FALSE(printed("log: arg1:"));
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
}

}  // namespace
