// The main menu: level buttons of both chapters, starting a level, messages,
// the red dot, the new-day reward and the way back from a level.
#include "UIVelmora/UI_UIMain.h"
#include "UIVelmora/UI_btnLevelInGList.h"
#include "game_fixture.h"
#include "shell/prefs.h"

using shell::DayHelper;
using shell::Prefs;

namespace {

// Plays through the main menu from a chosen calendar time and checks stamina, scenes and dialogs.
// startAt starts the game anew and waits until the menu stands. A further start within a test
// keeps the stored preferences, which carries marks and the last reward day from run to run, until
// deleteAll clears them. Input mostly goes through run() by object path, while some tests set the
// level index or the return flag directly to skip playing a level.
class MainMenu : public GameFixture {
 protected:
  void startAt(const std::string& start = "2027-01-01 10:00:00", bool openAll = false) {
    startGame(start, openAll);
    wait(3);
  }
  std::shared_ptr<UIVelmora::UI_btnLevelInGList> levelButton(int level) {
    // Each list holds 20 levels and counts from 0: level 20 is child 19 of the first list, and
    // level 21 is child (21 - 1) % 20 = 0 of the second.
    const std::string list = level <= 20 ? "glistLevels" : "glistLevels2";
    return std::dynamic_pointer_cast<UIVelmora::UI_btnLevelInGList>(
        find("#UIMain/" + list + "/[" + std::to_string((level - 1) % 20) + "]"));
  }
  // The button's page tells its state: 0 is playable, 4 is locked, and 1 is shown once the level
  // has been tapped and paid for.
  int page(int level) { return levelButton(level)->m_c1->selectedIndex(); }
};

TEST_F(MainMenu, LevelButtonsShowPlayableAndLocked) {
  startAt();
  for (int level = 1; level <= 40; ++level) {
    EXPECT_EQ(page(level), (level == 1 || level == 21) ? 0 : 4) << level;
    EXPECT_EQ(levelButton(level)->m_txtLevelNum->text(), std::to_string(level));
  }
  // Clears what the first start stored, so that the open levels can come only from the openAll
  // flag.
  prefs().deleteAll();
  startAt("2027-01-01 10:00:00", true);
  for (int level = 1; level <= 40; ++level) EXPECT_EQ(page(level), 0) << level;
}

TEST_F(MainMenu, StartButtonSendsItsEventAndLeadsToTheChapters) {
  startAt();
  run("tap **/btnStart");
  EXPECT_TRUE(printed("analytics: event ksbsai"));
  wait(0.5);
  run("tap **/btnStartChapter2");
  wait(0.5);
  EXPECT_TRUE(find("#UIMain/glistLevels2")->isShown());
  // The other chapter's list still exists and can be found by its path, so being shown is what
  // tells the chapters apart.
  EXPECT_FALSE(find("#UIMain/glistLevels")->isShown());
}

TEST_F(MainMenu, LevelTwentyOneAnswersComingSoonAndTakesNothing) {
  startAt();
  openChapter(2);
  // Child 0 of the second list is level 21. Its button is on the playable page, so the message
  // answers the tap and not a lock.
  run("tap #UIMain/glistLevels2/[0]");
  auto message = onRoot("UIYes");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(find("#UIYes/lblTitle")->text(), data().getLocalValue("notice"));
  EXPECT_EQ(find("#UIYes/lblContent")->text(), data().getLocalValue("Chapter2IsComingSoon"));
  // Two empty texts would pass the comparison above, so the message also has to have some content.
  EXPECT_FALSE(find("#UIYes/lblContent")->text().empty());
  EXPECT_EQ(data().getTiLi(), 50);
  EXPECT_EQ(page(21), 0);
  run("tap #UIYes/btnClose");
  EXPECT_TRUE(message->isDisposed());
}

TEST_F(MainMenu, PlayableLevelCostsFiveAndLoadsTwoAndAHalfSecondsLater) {
  startAt();
  openChapter(1);
  const double tapped = engine().time();
  run("tap #UIMain/glistLevels/[0]");
  // The price is taken at the tap, 50 - 5 = 45, and not when the level loads.
  EXPECT_EQ(data().getTiLi(), 45);
  EXPECT_EQ(page(1), 1);
  // The menu stops taking touches at once, so the second tap cannot cost another five.
  EXPECT_FALSE(find("#UIMain")->touchable());
  run("tap #UIMain/glistLevels/[0]");  // a second tap does nothing
  EXPECT_EQ(data().getTiLi(), 45);
  wait(0.5);
  auto card = onRoot("UIWhichDay");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(find("#UIWhichDay/lblTitle")->text(), "1");
  EXPECT_EQ(find("#UIWhichDay/lblLevelName")->text(), game().mLevelScenes.Name);
  EXPECT_EQ(game().getCurrentLevelIndex(), 1);
  // The card has replaced the menu after half a second, while the active scene remains "Main" for
  // about two seconds more.
  EXPECT_EQ(onRoot("UIMain"), nullptr);
  while (engine().activeSceneName() == "Main" && engine().time() < tapped + 5) wait(1.0 / 60);
  // The loop above steps by frames and gives up after 5 s, so a level that never loads fails here
  // instead of hanging the test.
  EXPECT_NEAR(engine().time() - tapped, 2.5, 0.05);
  EXPECT_EQ(engine().activeSceneName(), "Level_zhaokouzhao");
}

TEST_F(MainMenu, TooLittleStaminaOpensTheStaminaDialog) {
  startAt();
  // One less than the price of 5. It is set while the menu already stands, so the amount has to be
  // read at the tap.
  prefs().setInt("TiLiNum", 4);
  openChapter(1);
  run("tap #UIMain/glistLevels/[0]");
  EXPECT_NE(rootChild("m_UI_UITiLi"), nullptr);
  EXPECT_EQ(data().getTiLi(), 4);
  EXPECT_EQ(page(1), 0);
  run("tap m_UI_UITiLi/btnNo");
  EXPECT_EQ(rootChild("m_UI_UITiLi"), nullptr);
  EXPECT_EQ(data().getTiLi(), 4);
}

TEST_F(MainMenu, RedDotFollowsTheNewMarks) {
  startAt();
  EXPECT_FALSE(find("#UIMain/RedPointTip")->visible());
  // Written between two starts, because the menu of the second start has to pick the marks up from
  // the store. The dot then shows without its number.
  prefs().setString("AchievementsIsNew", "{\"zhaokouzhao_1\":0,\"zhaokouzhao_-1\":-1}");
  startAt();
  EXPECT_TRUE(find("#UIMain/RedPointTip")->visible());
  EXPECT_FALSE(find("#UIMain/RedPointTip/lblNum")->visible());
}

TEST_F(MainMenu, NewDayRewardComesAfterTheTipsOnANewDayOnly) {
  // The first run ends at about 23:59:04, still on its starting day. The second starts only two
  // minutes after the first but on the next date, so the date decides and not the hours passed.
  startGame("2027-01-01 23:59:00");
  wait(4);
  EXPECT_EQ(rootChild("m_UI_UITiLiNewDay"), nullptr);
  startGame("2027-01-02 00:01:00");
  wait(2.9);
  EXPECT_EQ(rootChild("m_UI_UITiLiNewDay"), nullptr);
  wait(0.2);  // about 2 s after the change to the menu began at 1 s
  auto dialog = rootChild("m_UI_UITiLiNewDay");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ui::Root::instance().displayOrder().back(), dialog);
  run("tap m_UI_UITiLiNewDay/btnYes");
  // The reward adds 30 to the 50 the game began with.
  EXPECT_EQ(data().getTiLi(), 80);
  wait(0.1);
  EXPECT_EQ(rootChild("m_UI_UITiLiNewDay"), nullptr);
  EXPECT_FALSE(DayHelper::aNewDay());
}

// A level tapped while the new-day check is pending (it runs about a second after the
// menu appears): the reward is not opened under the level, and the next main menu offers it.
TEST_F(MainMenu, NewDayRewardWaitsWhenALevelTapLeavesTheMenu) {
  struct Case {
    const char* label;
    double tapAt;  // the menu appears at 2 s
  };
  for (Case c : {Case{"menu gone at the check", 2.4}, Case{"menu leaving at the check", 2.8}}) {
    SCOPED_TRACE(c.label);
    // In the first round there is no session yet and so no store to clear. In the second, the
    // reward time left by the first round has to go.
    if (session_) prefs().deleteAll();
    startGame("2027-01-01 23:59:00");
    wait(3);
    const std::string rewardTime = Prefs::QianDaoLastTime.get();
    startGame("2027-01-02 00:01:00");
    wait(2.05);
    run("tap **/btnStart");
    wait(0.1);
    run("tap **/btnStartChapter1");
    // About 2.15 s have passed here. A tap at 2.4 s leaves 0.6 s before the check near 3 s, enough
    // for the menu to be gone; a tap at 2.8 s leaves 0.2 s, so the check meets a menu that is
    // still leaving.
    wait(c.tapAt - now());
    run("tap **/glistLevels/[0]");
    bool opened = false;
    while (now() < 6) {
      wait(1.0 / 60);
      // Looks in every frame, so that a dialog that opens and closes again before 6 s is still
      // noticed.
      opened = opened || rootChild("m_UI_UITiLiNewDay") != nullptr;
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(engine().activeSceneName(), "Level_zhaokouzhao");
    // The day still counts as new and the stored time is unchanged, so the reward was put off and
    // not used up.
    EXPECT_TRUE(DayHelper::aNewDay());
    EXPECT_EQ(Prefs::QianDaoLastTime.get(), rewardTime);
    run("tap **/BtnPause");
    run("tap #UIPause/btnBack");
    wait(2.2);
    EXPECT_EQ(engine().activeSceneName(), "Main");
    EXPECT_NE(rootChild("m_UI_UITiLiNewDay"), nullptr);
  }
}

TEST_F(MainMenu, BackFromALevelReopensItsChapter) {
  struct Case {
    int level;
    const char* shownList;
  };
  // Level 20 is the last of the first chapter, and 25 lies inside the second.
  for (Case c : {Case{20, "glistLevels"}, Case{25, "glistLevels2"}}) {
    startAt();
    game().mLevelScenes.Index = std::to_string(c.level);
    // The flag marks the change of scene as a return from a level. The new menu has to clear it,
    // or a later menu would also open on a chapter.
    data().isBack = true;
    game().ChangeSceneToMain();
    wait(1.1);
    EXPECT_FALSE(data().isBack);
    EXPECT_EQ(find("#UIMain")->name(), "UIMain");
    auto menu = std::dynamic_pointer_cast<UIVelmora::UI_UIMain>(find("#UIMain"));
    ASSERT_NE(menu, nullptr);
    // Both chapters use page 2; which list is shown tells them apart.
    EXPECT_EQ(menu->m_c1->selectedIndex(), 2);
    EXPECT_TRUE(find(std::string("#UIMain/") + c.shownList)->isShown()) << c.level;
  }
}

TEST_F(MainMenu, ComingSoonAfterLevelTwentyStaysAboveTheMenu) {
  startAt();
  // The level after 20 is 21, which is not available yet, so the way on leads to the menu with a
  // message.
  game().mLevelScenes.Index = "20";
  game().ChangeSceneToNextLevel();
  wait(1.2);
  EXPECT_EQ(engine().activeSceneName(), "Main");
  auto message = onRoot("UIYes");
  ASSERT_NE(message, nullptr);
  // The last object in the display order is drawn on top, so the menu that appears with the change
  // of scene must not cover the message.
  EXPECT_EQ(ui::Root::instance().displayOrder().back(), message);
  run("tap #UIYes/btnClose");
  EXPECT_TRUE(message->isDisposed());
}

}  // namespace
