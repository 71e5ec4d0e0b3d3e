// Level jishichuli (level 4: counted taps, the stool, the plastic bag and the
// bin) through real input: the level's edge cases. Its endings:
// walkthrough_test.cpp.
#include "UIVelmora/UI_contentjishichuli.h"
#include "level_fixture.h"
#include "levels/walkthroughs/jishichuli.h"

namespace {

using namespace walkthroughs::jishichuli;

class Jishichuli : public RoomFixture<UIVelmora::UI_contentjishichuli> {
 protected:
  int television() { return room().m_n124->m_c1->selectedIndex(); }
  bool inRoom(const std::string& name) { return room().getChild(name) != nullptr; }
  void tapPlug() {
    run("show **/Content/n125");
    run("tap **/Content/n125");
  }
};

TEST_F(Jishichuli, ThePlugCyclesTheTelevisionAndTheCabinetChangesNothingElse) {
  bootInto(kLevel);
  EXPECT_EQ(television(), 2);
  EXPECT_EQ(room().m_n125->m_c1->selectedIndex(), 1);  // the set is on, so its plug is in
  for (const int page : {0, 4, 0, 1, 0, 2}) {
    tapPlug();
    EXPECT_EQ(television(), page);
  }
  run("show **/Content/guizi");
  run("tap **/Content/guizi");
  wait(1);
  EXPECT_EQ(room().m_guizi->m_c1->selectedIndex(), 1);
  EXPECT_EQ(television(), 2);
  EXPECT_EQ(backpackSize(), 0);
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Jishichuli, TheStoolStaysUntilTheSecondCountedTap) {
  bootInto(kLevel);
  run("tap **/Content/n134");
  wait(1);
  EXPECT_TRUE(inRoom("n134"));
  run("tap **/Content/n138");  // the first counted tap
  wait(1);
  run("tap **/Content/n134");
  wait(1);
  EXPECT_TRUE(inRoom("n134"));
  EXPECT_EQ(backpackNames(), "n138");
  run("tap **/Content/n137");  // the second (the stool) and the third (the sister sits)
  wait(1);
  EXPECT_TRUE(room().m_n145->visible());
  EXPECT_FALSE(room().m_n140->visible());
  run("tap **/Content/n134");
  wait(1);
  EXPECT_FALSE(inRoom("n134"));
  EXPECT_EQ(backpackNames(), "n138,n137,n134");
}

TEST_F(Jishichuli, TapsCountAlsoWhenTheBackpackIsFull) {
  bootInto(kLevel);
  for (const char* name : {"f1", "f2", "f3", "f4"}) addFiller(name);
  for (int tap = 0; tap < 3; ++tap) {
    run("tap **/Content/n138");
    wait(0.5);
    ASSERT_NE(onRoot("UIYes"), nullptr);  // the pick-up refuses with its message
    run("tap #UIYes/btnClose");
    wait(0.5);
  }
  EXPECT_TRUE(inRoom("n138"));
  EXPECT_EQ(backpackSize(), 4);
  EXPECT_TRUE(room().m_n145->visible());  // the third counted tap seated the sister
  hud().m_BackPack->removeChildAt(0);
  run("tap **/Content/n134");
  wait(1);
  EXPECT_FALSE(inRoom("n134"));
}

TEST_F(Jishichuli, TheBinTakesNothingBeforeTheStoolStandsAndOnlyTheStoolFitsTheEmptyPlace) {
  bootInto(kLevel);
  run("tap **/Content/n137");
  wait(1);
  run("show **/Content/n101");
  run("drag **/BackPack/n137 **/Content/n101");
  wait(1);
  EXPECT_FALSE(printed("log: arg1: n137 on arg2: n101"));
  run("drag **/BackPack/n137 **/Content/n146");
  wait(1);
  EXPECT_TRUE(printed("log: arg1: n137 on arg2: n146"));
  EXPECT_EQ(backpackNames(), "n137");
  EXPECT_FALSE(room().m_n147->visible());
  // Before the stool stands the bag is no pickable item.
  run("tap **/Content/n127");
  wait(1);
  EXPECT_TRUE(inRoom("n127"));
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
}

}  // namespace
