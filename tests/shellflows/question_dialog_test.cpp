// The hint dialog's three buttons follow the hint state of the running level.
#include "shell/screens/question_dialog.h"

#include "UIVelmora/UI_Button.h"
#include "shell/data_controller.h"
#include "shell/screens/ui_interface.h"
#include "shell_session.h"

using shell::closeDialog;
using shell::DataController;
using shell::placeDialog;

namespace {

using UIVelmora::UI_UIQuestion;

// Opens the hint dialog in a running level and compares its three buttons and two labels with the
// stored hint state. The registered scene name and the stored state share this key, which ties the
// state to the level. States 0 to 2 unlock one more button each, and other values leave the dialog
// as it is. Tests pass a changed state to an open dialog through updateQuestionButtons.
constexpr const char* kLevelKey = "shellresthints";

class QuestionDialog : public ShellSession {
 protected:
  // A running level whose scene name carries `kLevelKey`.
  void startInLevel() {
    startInMenu();
    // The scene needs no content, since its name is all that the dialog's state depends on.
    engine().registerScene(std::string("Level_") + kLevelKey, [](engine::SceneContext&) {});
    engine().loadScene(std::string("Level_") + kLevelKey);
  }
  std::shared_ptr<UI_UIQuestion> openDialog() {
    auto dialog = UI_UIQuestion::CreateInstance();
    placeDialog(dialog);
    dialog->setName("UI_UIQuestion");
    // Init sets the buttons from the state stored at this moment, so a test has to store the state
    // before it opens the dialog.
    dialog->Init();
    return dialog;
  }
  static std::vector<bool> on(const UI_UIQuestion& dialog) {
    return {dialog.m_btnTip01->enabled(), dialog.m_btnTip02->enabled(), dialog.m_btnTip03->enabled()};
  }
};

TEST_F(QuestionDialog, ButtonsFollowTheHintState) {
  struct Case {
    int state;
    std::vector<bool> on;
    bool label1, label2;
  };
  const Case cases[] = {
      {0, {true, false, false}, false, false},
      {1, {true, true, false}, true, false},
      {2, {true, true, true}, true, true},
  };
  startInLevel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    DataController::inst->setLevelTipsState(kLevelKey, c.state);
    auto dialog = openDialog();
    // This second dialog never runs Init, so it keeps the designed texts that a label must show
    // while its hint is locked.
    auto designed = UI_UIQuestion::CreateInstance();
    EXPECT_EQ(on(*dialog), c.on);
    EXPECT_EQ(dialog->m_btnTip02->touchable(), c.on[1]);
    EXPECT_EQ(dialog->m_btnTip02->grayed(), !c.on[1]);
    EXPECT_EQ(dialog->m_n43->text(), c.label1 ? "已解锁" : designed->m_n43->text());
    EXPECT_EQ(dialog->m_n46->text(), c.label2 ? "已解锁" : designed->m_n46->text());
    closeDialog(dialog);
    designed->dispose();
  }
}

TEST_F(QuestionDialog, OtherStatesLeaveTheButtonsAsTheyAre) {
  startInLevel();
  auto designed = UI_UIQuestion::CreateInstance();
  // Two values above the range and one below it.
  for (int state : {3, 4, -1}) {
    SCOPED_TRACE(state);
    DataController::inst->setLevelTipsState(kLevelKey, state);
    auto dialog = openDialog();
    EXPECT_EQ(on(*dialog), on(*designed));
    EXPECT_EQ(dialog->m_n43->text(), designed->m_n43->text());
    // Refreshed after a grant while the state stays out of range.
    DataController::inst->setLevelTipsState(kLevelKey, 0);
    dialog->updateQuestionButtons();
    DataController::inst->setLevelTipsState(kLevelKey, state);
    dialog->updateQuestionButtons();
    // State 0 was applied first, and the refresh with the odd state must keep its result instead
    // of going back to the designed buttons.
    EXPECT_EQ(on(*dialog), (std::vector<bool>{true, false, false}));
    closeDialog(dialog);
  }
}

TEST_F(QuestionDialog, RefreshShowsTheNewProgressAndADisposedDialogIgnoresIt) {
  startInLevel();
  DataController::inst->setLevelTipsState(kLevelKey, 0);
  auto dialog = openDialog();
  DataController::inst->setLevelTipsState(kLevelKey, 1);
  dialog->updateQuestionButtons();
  EXPECT_EQ(on(*dialog), (std::vector<bool>{true, true, false}));
  closeDialog(dialog);
  DataController::inst->setLevelTipsState(kLevelKey, 2);
  // The shared pointer keeps the object alive after closing, so the call is valid. State 2 would
  // enable the third button if the disposed dialog still reacted.
  dialog->updateQuestionButtons();
  EXPECT_EQ(on(*dialog), (std::vector<bool>{true, true, false}));
  EXPECT_NE(dialog->m_n46->text(), "已解锁");
}

}  // namespace
