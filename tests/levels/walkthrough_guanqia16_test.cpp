// Level guanqia16 (the blue pen for the crack, the wrench, the mop, the
// mushroom, the bird and the door): every ending through real input, and the
// side steps that change nothing.
#include "UIVelmora/UI_contentguanqia16.h"
#include "walkthrough.h"

namespace {

constexpr int kLevel = 16;

const Walkthrough kWalkthroughs[] = {
    {"blue pen on the crack", kLevel,
     "show **/Content/n123\ntap **/Content/n123\nwait 0.6\nshow **/Content/n110\n"
     "drag **/BackPack/n123 **/Content/n110\nwait 1\ntap **/Content/n112\nwait 0.6\nshow **/Content/n116\n"
     "drag **/BackPack/n112 **/Content/n116",
     "guanqia16_1", "log: arg1: n112 on arg2: n116"},
    {"wrench on the crack", kLevel,
     "tap **/Content/n107\nwait 0.6\nshow **/Content/n116\ndrag **/BackPack/n107 **/Content/n116",
     "guanqia16_-1", "log: arg1: n107 on arg2: n116"},
    {"wrench on the boy", kLevel, "tap **/Content/n107\nwait 0.6\ndrag **/BackPack/n107 **/Content/n93",
     "guanqia16_-1", "log: arg1: n107 on arg2: n93"},
    {"door", kLevel, "show **/Content/n86\ntap **/Content/n86", "guanqia16_-2", ""},
    {"mushroom on the boy", kLevel,
     "show **/Content/n117\ntap **/Content/n117\nwait 0.6\nshow **/Content/n93\n"
     "drag **/BackPack/n117 **/Content/n93",
     "guanqia16_-3", "log: arg1: n117 on arg2: n93"},
};

class Guanqia16Walkthroughs : public WalkthroughFixture, public ::testing::WithParamInterface<Walkthrough> {};

TEST_P(Guanqia16Walkthroughs, ReachTheEndingWithItsRecordDialogSoundAndAnalytics) {
  reachTheEnding(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Endings, Guanqia16Walkthroughs, ::testing::ValuesIn(kWalkthroughs),
                         [](const auto& info) { return walkthroughName(info.param); });

class Guanqia16 : public LevelFixture {
 protected:
  UIVelmora::UI_contentguanqia16& room() { return *content<UIVelmora::UI_contentguanqia16>(); }
  int panel() { return controller()->m_sceneChange->selectedIndex(); }
  // Takes the prop `name` into the backpack.
  void pickUp(const std::string& name) {
    run("show **/Content/" + name);
    run("tap **/Content/" + name);
    wait(0.6);
  }
  void dropOn(const std::string& item, const std::string& target) {
    run("show **/Content/" + target);
    run("drag **/BackPack/" + item + " **/Content/" + target);
  }
};

TEST_F(Guanqia16, TheWrenchOnTheBoyPansRightAQuarterSecondAfterTheDrop) {
  bootInto(kLevel);
  pickUp("n107");
  dropOn("n107", "n93");
  EXPECT_TRUE(room().m_gameOver->isPlaying());
  wait(0.2);
  EXPECT_EQ(panel(), 1);
  wait(0.1);
  EXPECT_EQ(panel(), 2);
  EXPECT_EQ(controller()->mSceneChangeType, LevelController::MiddleToRight);
  EXPECT_TRUE(blocked());
}

struct MopDrop {
  const char* name;
  const char* target;
};

void PrintTo(const MopDrop& d, std::ostream* os) { *os << d.name << " (" << d.target << ")"; }

class Guanqia16Mop : public Guanqia16, public ::testing::WithParamInterface<MopDrop> {};

TEST_P(Guanqia16Mop, IsConsumedAndScaresTheBirdWithTheInputFreeAfterHalfASecond) {
  bootInto(kLevel);
  pickUp("n114");
  dropOn("n114", GetParam().target);
  EXPECT_TRUE(printed(std::string("log: arg1: n114 on arg2: ") + GetParam().target));
  EXPECT_TRUE(room().m_saoniao->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.6);
  EXPECT_TRUE(room().m_saoniao->isPlaying());
  EXPECT_FALSE(blocked());
  wait(1.5);
  EXPECT_EQ(backpackSize(), 0);
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_TRUE(room().m_n109->visible());
  EXPECT_FALSE(room().m_n112->visible());
}

INSTANTIATE_TEST_SUITE_P(Targets, Guanqia16Mop,
                         ::testing::Values(MopDrop{"bird", "n109"}, MopDrop{"boy", "n93"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guanqia16, TheMushroomShrinksTheMopWithTheInputBlockedUntilItEnds) {
  bootInto(kLevel);
  pickUp("n117");
  dropOn("n117", "n114");
  EXPECT_TRUE(room().m_tuobabianxiao->isPlaying());
  wait(0.7);
  EXPECT_TRUE(blocked());
  wait(0.4);
  EXPECT_FALSE(room().m_tuobabianxiao->isPlaying());
  EXPECT_FALSE(blocked());
  EXPECT_LT(room().m_n114->scaleX(), 1.0f);
  EXPECT_EQ(backpackSize(), 0);
  EXPECT_FALSE(controller()->endingInProgress());
  // The shrunk mop can still be carried.
  pickUp("n114");
  EXPECT_EQ(backpackNames(), "n114");
}

TEST_F(Guanqia16, TheColouredPenOnTheCrackFliesBack) {
  bootInto(kLevel);
  pickUp("n123");
  dropOn("n123", "n116");
  EXPECT_TRUE(printed("log: arg1: n123 on arg2: n116"));
  wait(0.6);
  EXPECT_EQ(backpackNames(), "n123");
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(room().m_n112->visible());
}

}  // namespace
