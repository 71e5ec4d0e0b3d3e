// The pause dialog and the hint dialog of a level.
#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_UIPause.h"
#include "UIVelmora/UI_UIYes.h"
#include "UIVelmora/UI_btnLevelInGList.h"
#include "UIVelmora/UI_contentzhaokouzhao.h"
#include "level_fixture.h"
#include "shell/screens/question_dialog.h"

namespace {

class PauseAndHints : public LevelFixture {
 protected:
  std::shared_ptr<UIVelmora::UI_UIQuestion> hints() {
    return std::dynamic_pointer_cast<UIVelmora::UI_UIQuestion>(rootChild("UI_UIQuestion"));
  }
  bool enabled(const std::shared_ptr<UIVelmora::UI_Button>& button) { return button->enabled(); }
  // The three hints in turn, from the level's start; the third moves on.
  void takeAllHints() {
    // The order is fixed: a hint's button is enabled only after the hint before it was taken, and
    // each of the first two tips is closed before the next tap. The third has no tip to close
    // because it leaves the level.
    run("tap **/BtnQuestion");
    for (const char* button : {"btnTip01", "btnTip02"}) {
      run(std::string("tap #UIQuestion/") + button);
      wait(0.05);
      run("tap #UIYes/btnClose");
    }
    run("tap #UIQuestion/btnTip03");
    wait(0.05);
  }
};

TEST_F(PauseAndHints, PauseShowsTheLevelNumberAndStopsNothing) {
  bootInto(1);
  auto room = content<UIVelmora::UI_contentzhaokouzhao>();
  run("tap **/BtnPause");
  auto pause = std::dynamic_pointer_cast<UIVelmora::UI_UIPause>(rootChild("m_UI_UIPause"));
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->m_lblTitle->text(), "1");
  EXPECT_FLOAT_EQ(pause->width(), ui::Root::instance().width());
  // The start hint's transition serves as the clock here: it is playing when the dialog opens and
  // has finished two seconds later, so the dialog does not pause the level.
  EXPECT_TRUE(room->m_t4->isPlaying());
  wait(2);
  EXPECT_FALSE(room->m_t4->isPlaying());  // the start hint ran to its end under the dialog
  run("tap #UIPause/btnClose");
  EXPECT_TRUE(pause->isDisposed());
  // Picking up the mask shows that the level takes input again once the dialog is closed.
  run("tap **/Content/n90");
  EXPECT_EQ(backpackSize(), 1);
}

TEST_F(PauseAndHints, PauseBackSendsItsEventAndAnInterstitialEveryTime) {
  bootInto(1);
  // The counts run on from the start of the test, so they must equal the round number: 1 after the
  // first way out, 2 after the second. A message sent only once would fail in round two.
  for (int round = 1; round <= 2; ++round) {
    run("tap **/BtnPause");
    run("tap #UIPause/btnBack");
    EXPECT_EQ(count("analytics: event djguanka"), round);
    EXPECT_EQ(count("host: request_android_intel"), round);
    EXPECT_TRUE(data().isBack);
    wait(3);
    EXPECT_EQ(engine().activeSceneName(), "Main");
    // Cleared by hand so that round two proves the button sets the flag again.
    data().isBack = false;
    if (round == 1) {
      run("tap **/glistLevels/[0]");
      wait(kIntroCard);
    }
  }
}

TEST_F(PauseAndHints, RestartTakesNoStamina) {
  bootInto(1);
  // setTiLi takes a change, not a new value: with 80 left, adding -80 gives 0. At zero, a restart
  // that charged stamina would show in the value or bring up UITiLi.
  data().setTiLi(-data().getTiLi());
  run("tap **/BtnPause");
  run("tap #UIPause/btnRestart");
  EXPECT_EQ(data().getTiLi(), 0);
  EXPECT_EQ(onRoot("UITiLi"), nullptr);
  wait(kIntroCard);
  // One line from entering the level and one from the restart.
  EXPECT_EQ(count("scene: Level_zhaokouzhao"), 2);
}

TEST_F(PauseAndHints, HintsOneToThree) {
  bootInto(1);
  run("tap **/BtnQuestion");
  auto dialog = hints();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(enabled(dialog->m_btnTip01));
  EXPECT_FALSE(enabled(dialog->m_btnTip02));
  EXPECT_FALSE(enabled(dialog->m_btnTip03));

  struct Step {
    const char* button;
    int state;
  };
  // The button's number is also the saved state and the index of the tip: btnTip02 must leave
  // state 2 in both the game and the stored data, and show tip 2.
  for (const Step& s : {Step{"btnTip01", 1}, Step{"btnTip02", 2}}) {
    run(std::string("tap #UIQuestion/") + s.button);
    wait(0.05);
    EXPECT_EQ(game().tipsIndex, s.state);
    EXPECT_EQ(data().getLevelTipsState("zhaokouzhao"), s.state);
    auto tip = std::dynamic_pointer_cast<UIVelmora::UI_UIYes>(onRoot("UIYes"));
    ASSERT_NE(tip, nullptr) << s.button;
    EXPECT_EQ(tip->m_lblContent->text(), data().getLevelTip("zhaokouzhao", s.state));
    // The question dialog stays open beneath the tip, so the next hint can be tapped once the tip
    // is closed.
    EXPECT_TRUE(dialog->onRoot());
    run("tap #UIYes/btnClose");
  }
  EXPECT_TRUE(enabled(dialog->m_btnTip03));
  // Held before the tap, because the view is disposed by it and must still be readable afterwards.
  auto view = controller()->m_UI_LevelCurrentView;
  run("tap #UIQuestion/btnTip03");
  // The third hint leaves the level at once: view and dialog go, the next level follows.
  EXPECT_TRUE(view->isDisposed());
  EXPECT_TRUE(dialog->isDisposed());
  wait(0.05);
  EXPECT_EQ(data().getLevelTipsState("zhaokouzhao"), 3);
  wait(kIntroCard);
  EXPECT_EQ(engine().activeSceneName(), "Level_shafaxiadekouzhao");
}

// The level the third hint moves on to is opened as a clear would open it,
// and stays open after a restart.
TEST_F(PauseAndHints, ThirdHintOpensTheLevelItMovesOnTo) {
  boot(false);
  // The first boot only provides data to write to; level 11 has to be open before the second boot
  // builds the menu from it.
  data().setLevelState(11, 1);
  boot(false);  // the menu shows level 11 open
  enterLevel(11);
  // Level 12 must start closed at 0, or the 1 expected after the hints would prove nothing.
  ASSERT_EQ(data().getLevelState(12), 0);
  takeAllHints();
  EXPECT_EQ(data().getLevelState(12), 1);
  wait(kIntroCard);
  EXPECT_EQ(engine().activeSceneName(), "Level_guanqia12");

  startGame();
  wait(3);
  openChapter(1);
  // List indices start at zero, so [11] is level 12.
  auto tile = findAs<UIVelmora::UI_btnLevelInGList>("#UIMain/glistLevels/[11]");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->m_c1->selectedIndex(), 0);  // playable
  run("tap #UIMain/glistLevels/[11]");
  wait(kIntroCard);
  EXPECT_EQ(engine().activeSceneName(), "Level_guanqia12");
}

TEST_F(PauseAndHints, ThirdHintKeepsTheAllLevelsStateOfTheLevelItMovesOnTo) {
  bootInto(11);
  // Opening every level at boot gives state 4. Moving on must leave that alone, not overwrite it
  // with the 1 that a closed level receives.
  ASSERT_EQ(data().getLevelState(12), 4);
  takeAllHints();
  EXPECT_EQ(data().getLevelState(12), 4);
}

}  // namespace
