// Level 13, played through real input from the main menu: the bed's delayed
// ending after two pans, and the idol picture and the poster that no target
// takes. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia13.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia13.h"

using levels::LevelController;

namespace {

using Room = UIVelmora::UI_contentguanqia13;
using namespace walkthroughs::guanqia13;

// One test follows the bed's ending along its timeline, and a parameterized one drops two items on
// two targets and expects each to return. The bed blocks input from the tap until its ending, so
// the checks step through opening, two pans and the failing scene in that order.
class Guanqia13 : public RoomFixture<Room, kLevel> {};

TEST_F(Guanqia13, TheBedBlocksAtOnceAndFailsAfterTwoLeftPans) {
  run("show **/Content/n142");
  run("tap **/Content/n142");
  EXPECT_TRUE(blocked());
  EXPECT_TRUE(room().m_n142->m_open->isPlaying());
  wait(0.97);  // opened at 0.45 s, first press 0.5 s later
  EXPECT_EQ(controller()->mSceneType, LevelController::onMiddle);
  // Now 1.3 s after the tap: the second pan is done, but the failing scene waits until some time
  // before 2.05 s. Input must stay blocked in between.
  wait(0.33);
  EXPECT_EQ(controller()->mSceneType, LevelController::onLeft);
  EXPECT_FALSE(room().m_gameOver2->isPlaying());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_TRUE(blocked());
  wait(0.75);
  EXPECT_TRUE(room().m_gameOver2->isPlaying());
  wait(2.7);
  EXPECT_NE(onRoot("UILose"), nullptr);
  EXPECT_TRUE(data().getAchievementsState("guanqia13_-2"));
}

struct StrayDrop {
  const char* item;
  const char* target;
};

void PrintTo(const StrayDrop& d, std::ostream* os) { *os << d.item << " on " << d.target; }

class Guanqia13FliesBack : public Guanqia13, public ::testing::WithParamInterface<StrayDrop> {};

TEST_P(Guanqia13FliesBack, TheIdolPictureAndThePosterComeBackFromEveryTarget) {
  const StrayDrop& d = GetParam();
  const std::string item = std::string("**/Content/") + d.item;
  const std::string target = std::string("**/Content/") + d.target;
  // The item must be in the backpack before the drag can start there, hence the wait after the
  // tap. The target is shown last so that the drop can reach it.
  play("show " + item + "\ntap " + item + "\nwait 1\nshow " + target);
  run(std::string("drag **/BackPack/") + d.item + " " + target);
  // Proves that the drop reached the target, so the item's return is a refusal and not a missed
  // drop.
  EXPECT_TRUE(printed(std::string("log: arg1: ") + d.item + " on arg2: " + d.target));
  wait(1);
  EXPECT_EQ(backpackNames(), d.item);
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(blocked());
}

INSTANTIATE_TEST_SUITE_P(Drops, Guanqia13FliesBack,
                         ::testing::Values(StrayDrop{"n121", "n148"}, StrayDrop{"n121", "n124"},
                                           StrayDrop{"n157", "n148"}, StrayDrop{"n157", "n124"}),
                         [](const auto& info) {
                           // Gives names such as n121_on_n148; GoogleTest accepts only letters,
                           // digits and underscores here, and each name must be unique.
                           return std::string(info.param.item) + "_on_" + info.param.target;
                         });

}  // namespace
