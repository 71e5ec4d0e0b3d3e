// Level guanqia16 (the blue pen for the crack, the wrench, the mop, the
// mushroom, the bird and the door) through real input: the side steps that
// change nothing. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia16.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia16.h"

using levels::LevelController;

namespace {

using namespace walkthroughs::guanqia16;

// Each test boots the level, drops a prop on a target and checks the room at set moments after the
// drop. The waits add up, so changing one shifts every later check in that test.
class Guanqia16 : public RoomFixture<UIVelmora::UI_contentguanqia16> {
 protected:
  // Takes the prop `name` into the backpack.
  void pickUp(const std::string& name) {
    run("show **/Content/" + name);
    run("tap **/Content/" + name);
    // Gives the prop time to reach the backpack, where dropOn looks for it by name.
    wait(0.6);
  }
  void dropOn(const std::string& item, const std::string& target) {
    run("show **/Content/" + target);
    // Returns without waiting, so a test can check what the drop starts at once.
    run("drag **/BackPack/" + item + " **/Content/" + target);
  }
};

TEST_F(Guanqia16, TheWrenchOnTheBoyPansRightAQuarterSecondAfterTheDrop) {
  bootInto(kLevel);
  pickUp("n107");
  dropOn("n107", "n93");
  EXPECT_TRUE(room().m_gameOver->isPlaying());
  // Brackets the quarter second: the panel is still 1 at 0.2 s and is 2 by 0.3 s.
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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of MopDrop.
void PrintTo(const MopDrop& d, std::ostream* os) { *os << d.name << " (" << d.target << ")"; }

class Guanqia16Mop : public Guanqia16, public ::testing::WithParamInterface<MopDrop> {};

TEST_P(Guanqia16Mop, IsConsumedAndScaresTheBirdWithTheInputFreeAfterHalfASecond) {
  bootInto(kLevel);
  pickUp("n114");
  dropOn("n114", GetParam().target);
  EXPECT_TRUE(printed(std::string("log: arg1: n114 on arg2: ") + GetParam().target));
  EXPECT_TRUE(room().m_saoniao->isPlaying());
  EXPECT_TRUE(blocked());
  // Just past the half second: the input is free again although the bird's animation still plays.
  wait(0.6);
  EXPECT_TRUE(room().m_saoniao->isPlaying());
  EXPECT_FALSE(blocked());
  wait(1.5);
  EXPECT_EQ(backpackSize(), 0);
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_TRUE(room().m_n109->visible());
  EXPECT_FALSE(room().m_n112->visible());
}

// The lambda's result ends the test name, as in ".../bird", so names must be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(Targets, Guanqia16Mop,
                         ::testing::Values(MopDrop{"bird", "n109"}, MopDrop{"boy", "n93"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guanqia16, TheMushroomShrinksTheMopWithTheInputBlockedUntilItEnds) {
  bootInto(kLevel);
  pickUp("n117");
  dropOn("n117", "n114");
  EXPECT_TRUE(room().m_tuobabianxiao->isPlaying());
  // At 0.7 s the input is still blocked; by 1.1 s both animation and block are over.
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
  // The drop is logged even though the pen then returns to the backpack.
  EXPECT_TRUE(printed("log: arg1: n123 on arg2: n116"));
  wait(0.6);
  EXPECT_EQ(backpackNames(), "n123");
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(room().m_n112->visible());
}

}  // namespace
