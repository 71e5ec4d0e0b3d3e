// The chapter-2 placeholder levels 21 to 40: the door's failure ending of every
// one of them through real input, and the room's other props on one of them.
#include "UIVelmora/UI_contentguanqia30.h"
#include "walkthrough.h"

namespace {

#define DOOR "show **/Content/n86\ntap **/Content/n86"
#define BOTTLES_THEN_DOOR "tap **/Content/n137\nwait 1\ntap **/Content/n138\nwait 1\n" DOOR

const Walkthrough kWalkthroughs[] = {
    {"guanqia21 door", 21, DOOR, "guanqia21_-1", ""},
    {"guanqia22 door", 22, DOOR, "guanqia22_-1", ""},
    {"guanqia23 door", 23, DOOR, "guanqia23_-1", ""},
    {"guanqia24 door", 24, DOOR, "guanqia24_-1", ""},
    {"guanqia25 door", 25, DOOR, "guanqia25_-1", ""},
    {"guanqia26 door", 26, DOOR, "guanqia26_-1", ""},
    {"guanqia27 door", 27, DOOR, "guanqia27_-1", ""},
    {"guanqia28 door", 28, DOOR, "guanqia28_-1", ""},
    {"guanqia29 door", 29, DOOR, "guanqia29_-1", ""},
    {"guanqia30 door", 30, DOOR, "guanqia30_-1", ""},
    {"guanqia31 door", 31, DOOR, "guanqia31_-1", ""},
    {"guanqia32 door", 32, DOOR, "guanqia32_-1", ""},
    {"guanqia33 door", 33, DOOR, "guanqia33_-1", ""},
    {"guanqia34 door", 34, DOOR, "guanqia34_-1", ""},
    {"guanqia35 door", 35, DOOR, "guanqia35_-1", ""},
    {"guanqia36 door", 36, DOOR, "guanqia36_-1", ""},
    {"guanqia37 door", 37, DOOR, "guanqia37_-1", ""},
    {"guanqia38 door", 38, DOOR, "guanqia38_-1", ""},
    {"guanqia39 door", 39, DOOR, "guanqia39_-1", ""},
    {"guanqia40 door", 40, DOOR, "guanqia40_-1", ""},
    {"guanqia40 bottles then the door", 40, BOTTLES_THEN_DOOR, "guanqia40_-1", "log: onClickedn138"},
};

#undef DOOR
#undef BOTTLES_THEN_DOOR

class PlaceholderWalkthroughs : public WalkthroughFixture,
                                public ::testing::WithParamInterface<Walkthrough> {};

TEST_P(PlaceholderWalkthroughs, ReachTheEndingWithItsRecordDialogSoundAndAnalytics) {
  reachTheEnding(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Endings, PlaceholderWalkthroughs, ::testing::ValuesIn(kWalkthroughs),
                         [](const auto& info) { return walkthroughName(info.param); });

class Placeholder : public LevelFixture {
 protected:
  static constexpr int kLevel = 30;
  UIVelmora::UI_contentguanqia30& room() { return *content<UIVelmora::UI_contentguanqia30>(); }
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
