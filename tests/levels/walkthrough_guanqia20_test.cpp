// Level guanqia20 (the barber's shop): every ending through real input, the
// steps out of order, and what comes after the last level of the first chapter.
#include "UIVelmora/UI_contentguanqia20.h"
#include "walkthrough.h"

namespace {

using Room20 = UIVelmora::UI_contentguanqia20;

// From the middle panel: stool and picture from the right panel, the stool onto the empty place.
constexpr const char* kStoolDropped =
    "show **/Content/n152\ntap **/Content/n152\nwait 0.6\ntap **/Content/n155\nwait 0.6\n"
    "show **/Content/n153\ndrag **/BackPack/n152 **/Content/n153\n";
// Then the grandfather climbs the stool and takes the picture; the money shows.
constexpr const char* kMoneyShown =
    "wait 1.3\ntap **/Content/n132\nwait 1.8\ndrag **/BackPack/n155 **/Content/n134\nwait 1.8\n";

const std::string kCleared =
    std::string(kStoolDropped) + kMoneyShown +
    "tap **/Content/n138\nwait 0.6\nshow **/Content/n93\ndrag **/BackPack/n138 **/Content/n93";
const std::string kSoapOnTheVictoryGrandfather =
    std::string(kStoolDropped) +
    "wait 1.3\ntap **/Content/n132\nwait 1.8\nshow **/Content/n144\ntap **/Content/n144\nwait 0.6\n"
    "show **/Content/n134\ndrag **/BackPack/n144 **/Content/n134";
// The grandfather tapped after the blocker went but before the stool settled.
const std::string kStoolStillSettling = std::string(kStoolDropped) + "wait 0.6\ntap **/Content/n132";

const Walkthrough kWalkthroughs[] = {
    {"money to the boy", 20, kCleared.c_str(), "guanqia20_1", "log: arg1: n155 on arg2: n134"},
    {"grandfather tapped first", 20, "tap **/Content/n132", "guanqia20_-1", ""},
    {"grandfather tapped while the stool settles", 20, kStoolStillSettling.c_str(), "guanqia20_-1",
     "log: arg1: n152 on arg2: n153"},
    {"soap on the boy", 20,
     "show **/Content/n144\ntap **/Content/n144\nwait 0.6\ndrag **/BackPack/n144 **/Content/n93",
     "guanqia20_-2", "log: arg1: n144 on arg2: n93"},
    {"soap on the grandfather", 20,
     "show **/Content/n144\ntap **/Content/n144\nwait 0.6\nshow **/Content/n132\n"
     "drag **/BackPack/n144 **/Content/n132",
     "guanqia20_-3", "log: arg1: n144 on arg2: n132"},
    {"soap on the grandfather making a victory sign", 20, kSoapOnTheVictoryGrandfather.c_str(),
     "guanqia20_-3", "log: arg1: n144 on arg2: n134"},
};

class Guanqia20Walkthroughs : public WalkthroughFixture, public ::testing::WithParamInterface<Walkthrough> {};

TEST_P(Guanqia20Walkthroughs, ReachTheEndingWithItsRecordDialogSoundAndAnalytics) {
  reachTheEnding(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Endings, Guanqia20Walkthroughs, ::testing::ValuesIn(kWalkthroughs),
                         [](const auto& info) { return walkthroughName(info.param); });

class Guanqia20 : public LevelFixture {
 protected:
  std::shared_ptr<Room20> room() { return content<Room20>(); }
};

TEST_F(Guanqia20, StoolFreesTheInputBeforeTheStageChanges) {
  bootInto(20);
  play(kStoolDropped);
  EXPECT_TRUE(room()->m_yiziReady->isPlaying());
  wait(0.6);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(room()->m_yiziReady->isPlaying());
  wait(0.7);
  EXPECT_FALSE(room()->m_yiziReady->isPlaying());
  EXPECT_TRUE(room()->m_n154->visible());
  EXPECT_EQ(backpackNames(), "n155");
}

TEST_F(Guanqia20, GrandfatherTappedAgainReplaysHisStep) {
  bootInto(20);
  play(std::string(kStoolDropped) + "wait 1.3\ntap **/Content/n132");
  EXPECT_TRUE(room()->m_yeyeReady->isPlaying());
  EXPECT_TRUE(blocked());
  wait(1.8);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(room()->m_n132->visible());
  EXPECT_TRUE(room()->m_n134->visible());
  // He has left his place in the room; a click from code still reaches his handler.
  room()->m_n132->dispatchEvent(ui::events::kClick);
  EXPECT_TRUE(room()->m_yeyeReady->isPlaying());
  EXPECT_TRUE(blocked());
  wait(1.8);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_TRUE(room()->m_n134->visible());
}

// Items that no handler of their target lists fly back and change nothing.
TEST_F(Guanqia20, WrongItemsFlyBack) {
  bootInto(20);
  play(
      "show **/Content/n155\ntap **/Content/n155\nwait 0.6\ntap **/Content/n152\nwait 0.6\n"
      "show **/Content/n132\ndrag **/BackPack/n155 **/Content/n132\nwait 0.8\n"
      "drag **/BackPack/n152 **/Content/n132\nwait 0.8\n"
      "show **/Content/n93\ndrag **/BackPack/n152 **/Content/n93\nwait 0.8");
  EXPECT_TRUE(printed("log: arg1: n155 on arg2: n132"));
  EXPECT_TRUE(printed("log: arg1: n152 on arg2: n132"));
  EXPECT_TRUE(printed("log: arg1: n152 on arg2: n93"));
  EXPECT_EQ(backpackSize(), 2);
  EXPECT_FALSE(controller()->endingInProgress());
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(room()->m_yeyeReady->isPlaying());
  EXPECT_FALSE(room()->m_n134->visible());
}

// After the last level of the first chapter no level follows: the next button
// takes no stamina, even with none left, and answers with the coming-soon
// message over the main menu.
TEST_F(Guanqia20, NextAfterTheClearedEndingShowsComingSoonOnTheMainMenuForFree) {
  for (bool emptied : {false, true}) {
    SCOPED_TRACE(emptied ? "no stamina left" : "stamina left");
    bootInto(20);
    play(kCleared);
    wait(3.5);
    ASSERT_NE(onRoot("UIWin"), nullptr);
    if (emptied) data().setTiLi(-data().getTiLi());
    const int stamina = data().getTiLi();
    run("tap #UIWin/btnNext");
    EXPECT_FALSE(onRoot("UITiLi"));
    wait(4);
    EXPECT_EQ(engine().activeSceneName(), "Main");
    EXPECT_EQ(data().getTiLi(), stamina);
    auto message = onRoot("UIYes");
    ASSERT_NE(message, nullptr) << output();
    EXPECT_EQ(find("#UIYes/lblContent")->text(), data().getLocalValue("Chapter2IsComingSoon"));
  }
}

}  // namespace
