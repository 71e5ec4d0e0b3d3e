// Every ending walkthrough of every level, played through real input from the
// main menu to the ending's dialog; and level zhaokouzhao's masked boy.
#include "walkthrough.h"

#include "UIVelmora/UI_contentzhaokouzhao.h"
#include "levels/walkthroughs/chapter1.h"
#include "levels/walkthroughs/chapter2.h"

namespace {

std::vector<Walkthrough> everyWalkthrough() {
  std::vector<Walkthrough> all = chapterOneWalkthroughs();
  const std::vector<Walkthrough> chapterTwo = chapterTwoWalkthroughs();
  all.insert(all.end(), chapterTwo.begin(), chapterTwo.end());
  return all;
}

class Walkthroughs : public WalkthroughFixture, public ::testing::WithParamInterface<Walkthrough> {};

TEST_P(Walkthroughs, ReachTheEndingWithItsRecordDialogSoundAndAnalytics) { reachTheEnding(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Endings, Walkthroughs, ::testing::ValuesIn(everyWalkthrough()),
                         [](const auto& info) { return walkthroughName(info.param); });

// After the mask the boy shows masked and stays the drop target underneath; the
// tape's ending then leaves only the taped boy.
TEST_F(WalkthroughFixture, MaskedBoyTakesTheTapeAndMakesWayForTheTapedBoy) {
  bootInto(1);
  auto room = content<UIVelmora::UI_contentzhaokouzhao>();
  play("tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1.5");
  EXPECT_TRUE(room->m_n92->isShown());
  EXPECT_FLOAT_EQ(room->m_n89->alpha(), 0);
  EXPECT_EQ(ui::Root::instance().hitTest(centreOf("**/Content/n92")).get(), room->m_n89->getChildAt(0).get());
  play(
      "show **/Content/guizi\ntap **/Content/guizi\nwait 1\ntap **/Content/jiaodai\nwait 1\nshow "
      "**/Content/n92\ndrag **/BackPack/jiaodai **/Content/n92\nwait 3");
  EXPECT_EQ(game().currentAchievementIndex, -2);
  EXPECT_FALSE(room->m_n89->visible());
  EXPECT_FALSE(room->m_n92->visible());
  EXPECT_TRUE(room->m_n94->isShown());
}

}  // namespace
