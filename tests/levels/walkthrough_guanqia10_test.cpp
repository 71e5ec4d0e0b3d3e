// Level 10, played through real input from the main menu: the coil into its
// box, the box that becomes pickable, the mother who takes the lighter only
// after the box, and what flies back. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia10.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia10.h"

using levels::LevelController;

namespace {

using Room = UIVelmora::UI_contentguanqia10;
using namespace walkthroughs::guanqia10;

class Guanqia10 : public RoomFixture<Room, kLevel> {};

TEST_F(Guanqia10, TheCoilGoesIntoTheBoxWhichThenGoesIntoTheBackpack) {
  auto box = room().m_n133;
  play(kTakeTheCoil);
  run("show **/Content/n133");
  run("tap **/Content/n133");
  wait(1);
  EXPECT_EQ(room().getChild("n133"), box);  // not pickable yet
  run("drag **/BackPack/n134 **/Content/n133");
  EXPECT_EQ(box->m_c1->selectedIndex(), 0);
  EXPECT_FALSE(blocked());
  wait(1);
  EXPECT_EQ(backpackNames(), "");  // the coil was used
  run("tap **/Content/n133");
  wait(1);
  EXPECT_EQ(backpackNames(), "n133");
  EXPECT_EQ(room().getChild("n133"), nullptr);
  EXPECT_FALSE(controller()->endingInProgress());
}

TEST_F(Guanqia10, TheBroomOnTheBoyPansRightTwiceAQuarterSecondApart) {
  play(kBroomOnTheBoy);
  EXPECT_EQ(controller()->mSceneType, LevelController::onLeft);
  EXPECT_TRUE(room().m_gameOver2->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.3);
  EXPECT_EQ(controller()->mSceneType, LevelController::onMiddle);
  wait(0.25);
  EXPECT_EQ(controller()->mSceneType, LevelController::onRight);
  EXPECT_EQ(controller()->mSceneChangeType, LevelController::MiddleToRight);
  EXPECT_EQ(onRoot("UILose"), nullptr);
}

// The lighter dropped while the mother's coil scene still plays (the stage is
// set when it completes, after the blocker has gone) flies back; once it has
// completed the lighter clears the level.
TEST_F(Guanqia10, TheLighterBeforeTheCoilSceneHasCompletedFliesBack) {
  play(kTakeTheBox + kTakeTheLighter);
  run("show **/Content/n122");
  run("drag **/BackPack/n133 **/Content/n122");
  EXPECT_TRUE(room().m_wenxiang->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.52);
  ASSERT_FALSE(blocked());
  ASSERT_TRUE(room().m_wenxiang->isPlaying());
  pressAndMove(centreOf("**/BackPack/n124"), {centreOf("**/Content/n122")});
  lift();
  EXPECT_TRUE(printed("log: arg1: n124 on arg2: n122"));
  EXPECT_FALSE(room().m_gameWin->isPlaying());
  wait(1);
  EXPECT_EQ(backpackNames(), "n124");
  EXPECT_FALSE(controller()->endingInProgress());
  run("drag **/BackPack/n124 **/Content/n122");
  EXPECT_TRUE(room().m_gameWin->isPlaying());
}

struct WrongDrop {
  const char* name;
  const char* take;  // steps that put the item into the backpack
  const char* item;
  const char* target;
};

const WrongDrop kWrongDrops[] = {
    {"lighter on the mother before the box", kTakeTheLighter, "n124", "n122"},
    {"lit coil on the mother", kTakeTheCoil, "n134", "n122"},
    {"lit coil on the boy", kTakeTheCoil, "n134", "n125"},
    {"box on the boy", kTakeTheBox.c_str(), "n133", "n125"},
    {"broom on the box", kTakeTheBroom, "n130", "n133"},
};

void PrintTo(const WrongDrop& w, std::ostream* os) { *os << w.name; }

class Guanqia10FliesBack : public Guanqia10, public ::testing::WithParamInterface<WrongDrop> {};

TEST_P(Guanqia10FliesBack, TheItemComesBackAndNothingEnds) {
  const WrongDrop& w = GetParam();
  play(w.take);
  const std::string target = std::string("**/Content/") + w.target;
  run("show " + target);
  run(std::string("drag **/BackPack/") + w.item + " " + target);
  EXPECT_TRUE(printed(std::string("log: arg1: ") + w.item + " on arg2: " + w.target));
  wait(1);
  EXPECT_EQ(backpackNames(), w.item);
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(blocked());
}

INSTANTIATE_TEST_SUITE_P(Drops, Guanqia10FliesBack, ::testing::ValuesIn(kWrongDrops), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
