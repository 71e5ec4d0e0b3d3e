// The achievement screen: the two lists split by Type, the counters, the new
// marks and both badges, the entry taps, scrolling and the detail popup.
#include "shell/screens/achievement_screen.h"

#include <filesystem>

#include "UIVelmora/UI_RedPointTip.h"
#include "UIVelmora/UI_UIAchievementDetail.h"
#include "UIVelmora/UI_imgIsNew.h"
#include "engine/json.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "shell/prefs.h"
#include "shell_session.h"
#include "ui_package/achieve_item.h"

using shell::DataController;
using shell::GameController;
using shell::Prefs;

namespace {

using UIVelmora::UI_achieveitem;
using UIVelmora::UI_UIAchievement;
using UIVelmora::UI_UIAchievementDetail;

class AchievementScreen : public ShellSession {
 protected:
  DataController& data() { return *DataController::inst; }
  // Marks an ending reached with the given new mark.
  void reach(const std::string& index, int mark) {
    // The reached state and the new mark are saved separately, and the screen reads both. The
    // marks used below are 1 for a new cleared ending, -1 for a new failed one and 0 for none.
    data().setAchievementsState(index, 1);
    data().setAchievementsIsNew(index, mark);
  }
  // Opens the screen from the main menu by its button. A table or marks meant for the screen must
  // be in place before this call. EXPECT_NE does not stop the test and a null screen is still
  // returned, so callers assert on it again before using it.
  std::shared_ptr<UI_UIAchievement> open() {
    run("tap **/btnAchieve");
    wait(0.1);
    auto screen =
        std::dynamic_pointer_cast<UI_UIAchievement>(ui::Root::instance().findChild("UI_UIAchievement"));
    EXPECT_NE(screen, nullptr);
    return screen;
  }
  // Gives null if the item is not of the entry class, so a wrong item shows up as a null pointer.
  static std::shared_ptr<UI_achieveitem> entry(const std::shared_ptr<ui::List>& list, int i) {
    return std::dynamic_pointer_cast<UI_achieveitem>(list->itemAt(i));
  }
  // Null while no popup is open, which several tests use to show that nothing was opened.
  std::shared_ptr<UI_UIAchievementDetail> detail() {
    return findAs<UI_UIAchievementDetail>("#UIAchievementDetail");
  }
  struct Badges {
    bool left, right;
    std::string leftNumber, rightNumber;
  };
  // Copies the state at this moment, so a test can compare it with a later one. The numbers are
  // read even from a hidden badge, where they need not mean anything.
  static Badges badges(const UI_UIAchievement& screen) {
    return {screen.m_comRedPointTipLeft->visible(), screen.m_comRedPointTipRight->visible(),
            screen.m_comRedPointTipLeft->m_lblNum->text(), screen.m_comRedPointTipRight->m_lblNum->text()};
  }
};

// The comparison with "0" is exact: an empty Type, "00", "2" and a missing Type all count as
// cleared, even where the Index ends in -1.
TEST_F(AchievementScreen, TypeZeroAloneMakesAFailedEnding) {
  startInMenu();
  GameController::inst->AchievementsJson = R"([
    {"Index": "a_1", "Type": "1", "TipURL": "u1", "Content": "c1"},
    {"Index": "a_-1", "Type": "0", "TipURL": "u2", "Content": "c2"},
    {"Index": "b_1", "Type": "", "TipURL": "u3", "Content": "c3"},
    {"Index": "b_-1", "Type": "00", "TipURL": "u4", "Content": "c4"},
    {"Index": "c_-1", "Type": "0", "TipURL": "u5", "Content": "c5"},
    {"Index": "c_1", "Type": "2", "TipURL": "u6", "Content": "c6"},
    {"Index": "d_1", "TipURL": "u7", "Content": "c7"}
  ])";
  // One of the two failed endings and two of the five cleared ones are reached, which gives the
  // counters 1/2 and 2/5 below.
  reach("a_1", 0);
  reach("c_-1", 0);
  reach("c_1", 0);
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  std::vector<std::string> lose, clear;
  for (const auto& record : screen->achievementsListOfLose()) lose.push_back(record->Index);
  for (const auto& record : screen->achievementsListOfClear()) clear.push_back(record->Index);
  // Splitting keeps the order of the table within both lists.
  EXPECT_EQ(lose, (std::vector<std::string>{"a_-1", "c_-1"}));
  EXPECT_EQ(clear, (std::vector<std::string>{"a_1", "b_1", "b_-1", "c_1", "d_1"}));
  ASSERT_EQ(screen->m_n68->numItems(), 2);
  ASSERT_EQ(screen->m_n100->numItems(), 5);
  EXPECT_EQ(screen->m_n83->text(), "1/2");
  EXPECT_EQ(screen->m_n101->text(), "2/5");
  EXPECT_FALSE(screen->m_loading2->visible());
  for (int i = 0; i < 5; ++i) {
    auto item = entry(screen->m_n100, i);
    EXPECT_EQ(item->NumberId, i + 1);
    EXPECT_EQ(item->m_n56->text(), std::to_string(i + 1));
    // Compares pointers, not contents: the entry must hold the very record that is in the screen's
    // list.
    EXPECT_EQ(item->mAchievements, screen->achievementsListOfClear()[static_cast<std::size_t>(i)]);
    // The digits are the table positions of the cleared records, so the entry at i = 2 must show
    // u4, the address of b_-1.
    EXPECT_EQ(item->m_achieveitem->url(), "u" + std::string(1, "13467"[i]));
  }
}

// An empty failed list must give a plain 0/0 and no entries, while the other list still counts its
// single ending.
TEST_F(AchievementScreen, TableWithoutFailedEndingsCountsZeroOfZero) {
  startInMenu();
  GameController::inst->AchievementsJson =
      R"([{"Index": "a_1", "Type": "1", "TipURL": "u", "Content": "c"}])";
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->m_n68->numItems(), 0);
  EXPECT_EQ(screen->m_n83->text(), "0/0");
  EXPECT_EQ(screen->m_n101->text(), "0/1");
}

TEST_F(AchievementScreen, EntriesShowReachedNewAndUnknownEndings) {
  startInMenu();
  // The failed list: zhaokouzhao_-1, zhaokouzhao_-2, shafaxiadekouzhao_-1, ...
  reach("zhaokouzhao_-1", -1);  // reached, new
  reach("zhaokouzhao_-2", 1);   // reached, a cleared list's mark: not shown here
  // This makes a third state between reached and unknown: the entry stays gray but loses its
  // question mark, as the row for failed entry 3 expects.
  data().setNoAchievementsState("xiangjiejiejiekouzhao_-1", 1);  // not reached, no question mark
  // The cleared list: zhaokouzhao_1, shafaxiadekouzhao_1, ...
  reach("zhaokouzhao_1", 1);
  reach("shafaxiadekouzhao_1", -1);
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  struct Expected {
    std::shared_ptr<ui::List> list;
    int i;
    bool question, isNew, grayed;
  };
  // A list shows a mark just for its own sign. Failed entry 1 has mark 1 and cleared entry 1 has
  // mark -1, so neither appears as new although both are reached. The entries left untouched, at
  // position 2 of both lists, are gray with a question mark.
  const Expected cases[] = {
      {screen->m_n68, 0, false, true, false},  {screen->m_n68, 1, false, false, false},
      {screen->m_n68, 2, true, false, true},   {screen->m_n68, 3, false, false, true},
      {screen->m_n100, 0, false, true, false}, {screen->m_n100, 1, false, false, false},
      {screen->m_n100, 2, true, false, true},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE((c.list == screen->m_n68 ? "failed " : "cleared ") + std::to_string(c.i));
    auto item = entry(c.list, c.i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_wenhao->visible(), c.question);
    EXPECT_EQ(item->m_n54->visible(), c.isNew);
    EXPECT_EQ(item->m_achieveitem->grayed(), c.grayed);
  }
  // Two reached endings in each list. The ending set by setNoAchievementsState is not counted as
  // reached.
  EXPECT_EQ(screen->m_n83->text(), "2/62");
  EXPECT_EQ(screen->m_n101->text(), "2/20");
}

// The sign of a mark decides which badge appears, and the number on it is the total of both signs.
// One cleared and two failed marks therefore show 3 on the left and on the right.
TEST_F(AchievementScreen, BothBadgesShowTheTotalOfNewMarks) {
  struct Case {
    const char* label;
    std::vector<std::pair<std::string, int>> marks;
    Badges expected;
  };
  // The last case puts a positive mark on a failed ending. The left badge lights up, so the badges
  // go by the mark and not by the ending's Type.
  const Case cases[] = {
      {"none", {}, {false, false, "", ""}},
      {"one cleared, two failed",
       {{"zhaokouzhao_1", 1}, {"zhaokouzhao_-1", -1}, {"zhaokouzhao_-2", -1}},
       {true, true, "3", "3"}},
      {"only failed", {{"zhaokouzhao_-1", -1}, {"zhaokouzhao_-2", -1}}, {false, true, "", "2"}},
      {"only cleared", {{"zhaokouzhao_1", 1}}, {true, false, "1", ""}},
      {"a cleared mark on a failed ending", {{"zhaokouzhao_-1", 1}}, {true, false, "1", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case begins with a new session, and the saved values are deleted at the end of the
    // round so that its marks do not add to the next case's total.
    startInMenu();
    for (const auto& [index, mark] : c.marks) reach(index, mark);
    auto screen = open();
    ASSERT_NE(screen, nullptr);
    const Badges shown = badges(*screen);
    EXPECT_EQ(shown.left, c.expected.left);
    EXPECT_EQ(shown.right, c.expected.right);
    // A hidden badge's number is not compared, since the player cannot see it.
    if (c.expected.left) {
      EXPECT_EQ(shown.leftNumber, c.expected.leftNumber);
    }
    if (c.expected.right) {
      EXPECT_EQ(shown.rightNumber, c.expected.rightNumber);
    }
    Prefs::deleteAll();
  }
}

// Two failed marks and one cleared mark make 3. Viewing one failed ending leaves one of each sign,
// so both badges stay visible and drop to 2.
TEST_F(AchievementScreen, ViewingANewFailedEndingClearsItsMarkAndRecounts) {
  startInMenu();
  reach("zhaokouzhao_-1", -1);
  reach("shafaxiadekouzhao_-1", -1);
  reach("zhaokouzhao_1", 1);
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(badges(*screen).rightNumber, "3");
  run("tap #UIAchievement/n103");  // to the failed list
  forget();
  // Positions in a path count from 0 but the event name counts from 1, so [2] must report
  // spjhsbcj3.
  run("tap #UIAchievement/n68/[2]");
  EXPECT_EQ(texts("analytics:"), (std::vector<std::string>{"analytics: event spjhsbcj3"}));
  auto popup = detail();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->onRoot());
  EXPECT_TRUE(popup->m_n44->visible());  // the mark the ending had
  EXPECT_EQ(popup->m_lblTitle->text(), data().getLevelName("shafaxiadekouzhao_-1"));
  EXPECT_FALSE(popup->m_lblTitle->text().empty());
  // The entry and the saved mark are already cleared while the popup still shows the mark, so the
  // popup has to take the old value before it is reset.
  EXPECT_FALSE(entry(screen->m_n68, 2)->m_n54->visible());
  EXPECT_EQ(data().getAchievementsIsNew("shafaxiadekouzhao_-1"), 0);
  const Badges after = badges(*screen);
  EXPECT_TRUE(after.left);
  EXPECT_TRUE(after.right);
  EXPECT_EQ(after.leftNumber, "2");
  EXPECT_EQ(after.rightNumber, "2");
  // Counters and other entries keep what Init set.
  EXPECT_EQ(screen->m_n83->text(), "2/62");
  EXPECT_TRUE(entry(screen->m_n68, 0)->m_n54->visible());

  // The shared pointer keeps the popup object alive after closing, which lets the test ask whether
  // it was disposed and taken off the root.
  run("tap #UIAchievementDetail/btnClose");
  EXPECT_TRUE(popup->isDisposed());
  EXPECT_FALSE(popup->onRoot());
}

TEST_F(AchievementScreen, TheFailedListScrollsToItsEndWhereTheLastEntryOpensItsDetail) {
  startInMenu();
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  run("tap #UIAchievement/n103");  // to the failed list
  const auto& list = screen->m_n68;
  ASSERT_EQ(list->numItems(), 62);
  // Without a scroll range the loop below would not run and the test would prove nothing about
  // scrolling.
  ASSERT_GT(list->maxScrollY(), 0) << "62 entries do not fit the frame";
  ui::Root& root = ui::Root::instance();
  // Touches are given in screen coordinates, so a point in the list goes through the root's
  // coordinates first.
  const auto onScreen = [&](float x, float y) { return root.rootToScreen(list->localToRoot({x, y})); };
  auto last = entry(list, 61);
  // An entry beyond the list's frame must not catch touches, even though it exists and has a
  // position.
  EXPECT_NE(root.hitTest(last->localToRoot({last->width() / 2, last->height() / 2})), last->m_achieveitem)
      << "out of the frame, the last entry cannot be tapped";

  // Finger strokes up the list, as a player scrolls, until it stops moving.
  const ui::Point from = onScreen(list->width() / 2, list->height() - 10);
  // One stroke moves the finger up by 10 steps of 35, or 350, with a frame between the moves so
  // that the list can follow. The limit of 30 strokes ends the loop if the list fails to move, and
  // the scroll check after it then reports the failure.
  for (int stroke = 0; stroke < 30 && list->scrollY() < list->maxScrollY(); ++stroke) {
    root.touchDown(0, from.x, from.y);
    for (int step = 1; step <= 10; ++step) {
      wait(1.0 / 60);
      root.touchMove(0, from.x, from.y - 35.0f * step);
    }
    root.touchUp(0, from.x, from.y - 350);
    wait(1.0 / 60);
  }
  EXPECT_FLOAT_EQ(list->scrollY(), list->maxScrollY());
  // The strokes start on top of entries, so a drag must not be taken for a tap on one of them.
  EXPECT_EQ(detail(), nullptr) << "scrolling opens no detail";
  // The folder must exist before the picture is written into it.
  std::filesystem::create_directories(VELMORA_TEST_OUTPUT_DIR);
  const auto picture = screenshot(VELMORA_TEST_OUTPUT_DIR "/achievement_failed_list_at_its_end.png");
  EXPECT_GT(shownShare(picture.get(), "#UIAchievement/n68/[61]"), 0.02)
      << "the last entry is not in the picture";

  forget();
  // The same tap that could not reach this entry before scrolling now opens it. Position 61
  // reports event number 62.
  run("tap #UIAchievement/n68/[61]");
  EXPECT_EQ(texts("analytics:"), (std::vector<std::string>{"analytics: event spjhsbcj62"}));
  auto popup = detail();
  ASSERT_NE(popup, nullptr);
  const auto& record = *screen->achievementsListOfLose()[61];
  EXPECT_EQ(popup->m_txtWinContent->text(), record.Content);
  EXPECT_EQ(popup->m_achieveitem->url(), record.TipURL);
  run("tap #UIAchievementDetail/btnClose");

  // The wheel over the list brings it back to the start.
  const ui::Point middle = onScreen(list->width() / 2, list->height() / 2);
  // The delta is far larger than needed, so the list must stop exactly at 0 instead of scrolling
  // past its start.
  root.mouseWheel(middle.x, middle.y, 0, -1000);
  EXPECT_FLOAT_EQ(list->scrollY(), 0);
}

TEST_F(AchievementScreen, ViewingAnEndingNotReachedChangesNoSavedState) {
  startInMenu();
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  // Both values are copied after the screen is open, so the comparison covers what the tap does
  // and not what opening does.
  const std::string before = Prefs::AchievementsIsNew;
  const std::string states = Prefs::AchievementsState;
  forget();
  run("tap #UIAchievement/n100/[1]");
  EXPECT_EQ(texts("analytics:"), (std::vector<std::string>{"analytics: event spjhcgcj2"}));
  // The tap also logs the picture address of the entry, here compared with the entry's own url.
  EXPECT_EQ(texts("log:"),
            (std::vector<std::string>{"log: " + entry(screen->m_n100, 1)->m_achieveitem->url()}));
  auto popup = detail();
  ASSERT_NE(popup, nullptr);
  const auto& record = *screen->achievementsListOfClear()[1];
  EXPECT_EQ(popup->m_achieveitem->url(), record.TipURL);
  EXPECT_EQ(popup->m_txtWinContent->text(), record.Content);
  EXPECT_FALSE(popup->m_n44->visible());
  EXPECT_EQ(std::string(Prefs::AchievementsIsNew), before);
  EXPECT_EQ(std::string(Prefs::AchievementsState), states);
}

// The entry shows a mark just for a reached ending, while the popup shows whatever mark is saved.
// Viewing does not reset it either, so the mark is still 1 at the end.
TEST_F(AchievementScreen, AMarkLeftOnAnUnreachedEndingShowsInThePopupAndStays) {
  startInMenu();
  data().setAchievementsIsNew("zhaokouzhao_1", 1);  // new mark without the ending
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(entry(screen->m_n100, 0)->m_n54->visible());
  screen->showAchievementDetail();  // nothing tapped yet: nothing opens
  EXPECT_EQ(detail(), nullptr);
  run("tap #UIAchievement/n100/[0]");
  ASSERT_NE(detail(), nullptr);
  EXPECT_TRUE(detail()->m_n44->visible());
  EXPECT_EQ(data().getAchievementsIsNew("zhaokouzhao_1"), 1);
}

TEST_F(AchievementScreen, ReturnClosesTheScreenAndLaterCallsDoNothing) {
  startInMenu();
  reach("zhaokouzhao_1", 1);
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  // Viewing an ending first means an entry has been tapped, so the later showAchievementDetail
  // call is stopped by the closed screen and not by a missing choice.
  run("tap #UIAchievement/n100/[0]");
  run("tap #UIAchievementDetail/btnClose");
  run("tap #UIAchievement/btnReturn");
  EXPECT_TRUE(screen->isDisposed());
  EXPECT_EQ(ui::Root::instance().findChild("UI_UIAchievement"), nullptr);
  // Counted after closing. The three calls on the disposed screen must neither crash nor create an
  // object, so the count has to stay the same.
  const std::size_t live = ui::Object::liveCount();
  screen->Init();
  screen->updateAllNewNumber();
  screen->showAchievementDetail();
  EXPECT_EQ(detail(), nullptr);
  EXPECT_EQ(ui::Object::liveCount(), live);
}

TEST_F(AchievementScreen, InitAgainShowsEveryEndingOnce) {
  startInMenu();
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  // open() has already filled the lists, so this second Init must replace the entries. If it
  // appended them, the failed list would hold 124.
  screen->Init();
  EXPECT_EQ(screen->m_n68->numItems(), 62);
  EXPECT_EQ(screen->m_n100->numItems(), 20);
  EXPECT_EQ(screen->achievementsListOfLose().size(), 62u);
  forget();
  run("tap #UIAchievement/n100/[0]");
  // A single event for one tap shows that the second Init did not leave a second click handler
  // behind.
  EXPECT_EQ(texts("analytics:").size(), 1u);
}

// The table is parsed when the screen is constructed, but the split into cleared and failed is
// left to Init, so both of those lists are still empty here. These instances are created directly,
// without the menu.
TEST_F(AchievementScreen, EachConstructionParsesTheTableOfTheRunningGame) {
  startInMenu();
  GameController::inst->AchievementsJson =
      R"([{"Index":"zhaokouzhao_1","Type":"1","TipURL":"ui://nttwkbgrs2pic01","Content":"找到口罩"},)"
      R"({"Index":"zhaokouzhao_-1","Type":"0","TipURL":"","Content":"没戴口罩"}])";
  auto first = UI_UIAchievement::CreateInstance();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->achievementsList().size(), 2u);
  EXPECT_EQ(first->achievementsList()[0]->Index, "zhaokouzhao_1");
  EXPECT_EQ(first->achievementsList()[1]->Type, "0");
  EXPECT_TRUE(first->achievementsListOfClear().empty());
  EXPECT_TRUE(first->achievementsListOfLose().empty());

  // A record with no TipURL and no Content is still accepted by the screen's parser. Changing the
  // table must not touch the screen built earlier, which keeps its two records.
  GameController::inst->AchievementsJson = R"([{"Index":"guanqia06_1","Type":"1"}])";
  auto second = UI_UIAchievement::CreateInstance();
  ASSERT_TRUE(second);
  ASSERT_EQ(second->achievementsList().size(), 1u);
  EXPECT_EQ(second->achievementsList()[0]->Index, "guanqia06_1");
  EXPECT_EQ(first->achievementsList().size(), 2u) << "each screen keeps its own lists";
  EXPECT_TRUE(second->m_n100 && second->m_n68 && second->m_btnReturn && second->m_comRedPointTipLeft);

  // An empty table text gives a screen with no records and no error.
  GameController::inst->AchievementsJson.clear();
  auto empty = UI_UIAchievement::CreateInstance();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->achievementsList().empty());
}

}  // namespace
