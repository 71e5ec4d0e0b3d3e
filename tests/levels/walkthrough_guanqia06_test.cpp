// Level 6, played through real input from the main menu: pouring into the
// spray can, the fill that decides the spray's ending, the basin and the
// bottle that fits nowhere else. Its endings: walkthrough_test.cpp.
#include "UIVelmora/UI_contentguanqia06.h"
#include "level_fixture.h"
#include "levels/walkthroughs/guanqia06.h"

namespace {

using Room = UIVelmora::UI_contentguanqia06;
using namespace walkthroughs::guanqia06;

// Each test plays scripted steps against the room, then reads the room's controllers and
// transitions and the fixture's state. Dropping n132 on n127 raises the page that fill() reads,
// and that page decides what kSprayTheVirus leads to: page 3 starts m_gameWin, while pages 1, 2
// and 4 start m_gameOver2. Waits are placed on either side of a timed change, so a check can fail
// for coming too early as well as too late.
class Guanqia06 : public RoomFixture<Room, kLevel> {
 protected:
  int fill() { return room().m_n127->m_c1->selectedIndex(); }
};

TEST_F(Guanqia06, PourBlocksInputUntilItEndsAndTheBottleComesBack) {
  play(kTakeBottle);
  run("drag **/BackPack/n132 **/Content/n127");
  EXPECT_TRUE(printed("log: arg1: n132 on arg2: n127"));
  EXPECT_TRUE(room().m_daojiujing->isPlaying());
  EXPECT_TRUE(blocked());
  wait(0.8);
  EXPECT_EQ(backpackNames(), "n132");  // back while the blocker is up
  EXPECT_TRUE(blocked());
  // The page still reads 0 at 0.8 s and reads 1 at 1.4 s, so the fill counts only late in the
  // pour, after the bottle is back.
  EXPECT_EQ(fill(), 0);
  wait(0.6);
  EXPECT_FALSE(room().m_daojiujing->isPlaying());
  EXPECT_FALSE(blocked());
  EXPECT_EQ(fill(), 1);
  EXPECT_TRUE(room().m_n127->m_selected->isPlaying());
  EXPECT_FALSE(controller()->endingInProgress());
}

// Pours before the spray can is taken, and the spray can's page then.
struct WrongFill {
  // Can exceed page: the fifth pour leaves the can on page 4.
  int pours;
  int page;
};

void PrintTo(const WrongFill& w, std::ostream* os) { *os << w.pours << " pours, page " << w.page; }

class Guanqia06WrongFill : public Guanqia06, public ::testing::WithParamInterface<WrongFill> {};

TEST_P(Guanqia06WrongFill, SprayCanOnTheVirusFailsAndTheVirusStays) {
  play(kTakeBottle);
  for (int i = 0; i < GetParam().pours; ++i) play(kPour);
  EXPECT_EQ(fill(), GetParam().page);
  play(kSprayTheVirus);
  auto virus = room().m_n130;
  EXPECT_TRUE(room().m_gameOver2->isPlaying());
  EXPECT_FALSE(room().m_gameWin->isPlaying());
  // Page 1 and m_penwu also appear on a failed spray, so they don't tell the endings apart. What
  // does is whether n130 is still in the room once the spray has finished.
  EXPECT_EQ(virus->m_c1->selectedIndex(), 1);
  EXPECT_TRUE(virus->m_penwu->isPlaying());
  wait(1.2);
  EXPECT_FALSE(virus->m_penwu->isPlaying());
  EXPECT_EQ(room().getChild("n130"), virus);
  // About 3.7 s have passed since the spray by the time the lose window is expected.
  wait(2.5);
  EXPECT_NE(onRoot("UILose"), nullptr);
  EXPECT_TRUE(data().getAchievementsState("guanqia06_-2"));
  EXPECT_FALSE(data().getAchievementsState("guanqia06_1"));
}

// Page 3 is left out because it wins and has its own test below. Five pours check that the last
// page holds.
INSTANTIATE_TEST_SUITE_P(Fills, Guanqia06WrongFill,
                         ::testing::Values(WrongFill{1, 1}, WrongFill{2, 2}, WrongFill{4, 4},
                                           WrongFill{5, 4}),
                         [](const auto& info) { return std::to_string(info.param.pours) + "_pours"; });

TEST_F(Guanqia06, SprayAtThreeQuartersRemovesTheVirus) {
  play(std::string(kTakeBottle) + kPour + kPour + kPour);
  // An assertion, because the winning checks below mean nothing unless the can is on page 3.
  ASSERT_EQ(fill(), 3);
  play(kSprayTheVirus);
  EXPECT_TRUE(room().m_gameWin->isPlaying());
  EXPECT_TRUE(room().m_n130->m_penwu->isPlaying());
  wait(1.1);
  EXPECT_EQ(room().getChild("n130"), nullptr);
}

TEST_F(Guanqia06, VirusTappedAfterAPourFails) {
  play(std::string(kTakeBottle) + kPour);
  run("tap **/Content/n130");
  EXPECT_TRUE(room().m_n130->m_selected->isPlaying());
  EXPECT_TRUE(room().m_gameOver3->isPlaying());
  wait(3.5);
  EXPECT_NE(onRoot("UILose"), nullptr);
  EXPECT_TRUE(data().getAchievementsState("guanqia06_-3"));
}

TEST_F(Guanqia06, BottleOnTheVirusFliesBack) {
  play(kTakeBottle);
  run("drag **/BackPack/n132 **/Content/n130");
  EXPECT_TRUE(printed("log: arg1: n132 on arg2: n130"));
  wait(1);
  EXPECT_EQ(backpackNames(), "n132");
  // Page 0 means the virus was not sprayed; a spray would have set page 1.
  EXPECT_EQ(room().m_n130->m_c1->selectedIndex(), 0);
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(blocked());
}

TEST_F(Guanqia06, BasinOnlyTogglesItsTap) {
  auto basin = room().m_n131;
  run("show **/Content/n131");
  // The third tap shows that the tap keeps alternating instead of stopping after one round.
  for (int expected : {1, 0, 1}) {
    run("tap **/Content/n131");
    EXPECT_EQ(basin->m_c1->selectedIndex(), expected);
    EXPECT_TRUE(basin->m_t0->isPlaying());
    wait(0.5);
  }
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_EQ(fill(), 0);
}

}  // namespace
