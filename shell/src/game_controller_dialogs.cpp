// GameController: message, confirm and stamina dialogs, hints and rewards.
#include <string>

#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_UITiLi.h"
#include "UIVelmora/UI_UITiLiEffect.h"
#include "UIVelmora/UI_UITiLiNewDay.h"
#include "UIVelmora/UI_UIYes.h"
#include "UIVelmora/UI_UIYesNo.h"
#include "UIVelmora/UI_UIYesNo2.h"
#include "engine/engine.h"
#include "shell/data_controller.h"
#include "shell/delay.h"
#include "shell/game_controller.h"
#include "shell/prefs.h"
#include "shell/records.h"
#include "shell/screens/achievement_screen.h"
#include "shell/screens/question_dialog.h"
#include "shell/screens/story_list.h"
#include "shell/screens/ui_interface.h"
#include "shell/time_util.h"
#include "ui/root.h"

namespace shell {

namespace {

// Places a dialog of the shell and tells onDialogShown of it.
void placeShellDialog(const std::shared_ptr<ui::Component>& dialog) {
  // The dialog is on the root before the hook runs, so a listener receives it already placed.
  placeDialog(dialog);
  if (GameController::onDialogShown) GameController::onDialogShown(dialog);
}

// Texts fall back to an empty string when there is no DataController, so a dialog can still open.
std::string localValue(const std::string& key) {
  return DataController::inst ? DataController::inst->getLocalValue(key) : std::string();
}

// Shared by both yes/no dialogs, which differ in type but have the same member names. When the
// package cannot supply the dialog, nothing opens and neither callback runs.
template <class Dialog>
void openConfirm(const std::string& keyTitle, const std::string& keyMsg, std::function<void()> onYes,
                 std::function<void()> onNo) {
  auto dialog = Dialog::CreateInstance();
  if (!dialog) return;
  placeShellDialog(dialog);
  dialog->m_lblTitle->setText(localValue(keyTitle));
  dialog->m_lblContent->setText(localValue(keyMsg));
  // The handler is stored inside a button of the dialog, so a strong reference would make the
  // dialog keep itself alive. The action runs before the close and may be empty, in which case the
  // click just closes.
  auto bind = [weakDialog = weakRef(dialog)](std::function<void()> action) {
    return [weakDialog, action = std::move(action)](ui::EventContext&) {
      if (action) action();
      closeDialog(weakDialog.lock());
    };
  };
  dialog->m_btnNo->onClick(bind(std::move(onNo)));
  dialog->m_btnYes->onClick(bind(std::move(onYes)));
}

std::shared_ptr<ui::Object> rootChild(const std::string& name) { return ui::Root::instance().findChild(name); }

// Records the present local time, against which the new-day test compares the date; it is called
// after either daily reward is taken.
void storeRewardTime() {
  Prefs::QianDaoLastTime = std::to_string(
      UnixTimeUtil::DateTimeToUnixTime(engine::Engine::current().wallClock().localNow()));
}

}  // namespace

void GameController::showMessage(const std::string& keyTitle, const std::string& keyMsg) {
  auto dialog = UIVelmora::UI_UIYes::CreateInstance();
  if (!dialog) return;
  placeShellDialog(dialog);
  dialog->m_lblTitle->setText(localValue(keyTitle));
  dialog->m_lblContent->setText(localValue(keyMsg));
  closeOnClick(dialog->m_btnClose, dialog);
}

void GameController::showYNMessage(const std::string& keyTitle, const std::string& keyMsg,
                                   std::function<void()> callback_btnOK, std::function<void()> callback_btnNo) {
  openConfirm<UIVelmora::UI_UIYesNo>(keyTitle, keyMsg, std::move(callback_btnOK), std::move(callback_btnNo));
}

void GameController::showYNMessage2(const std::string& keyTitle, const std::string& keyMsg,
                                    std::function<void()> callback_btnOK, std::function<void()> callback_btnNo) {
  openConfirm<UIVelmora::UI_UIYesNo2>(keyTitle, keyMsg, std::move(callback_btnOK), std::move(callback_btnNo));
}

void GameController::showTips(int c_num) {
  // The key is taken before any scene change, so the progress saved below belongs to the level the
  // hint was asked in.
  const std::string levelKey = levelKeyOfScene(engine().activeSceneName());
  DataController& data = *DataController::inst;
  const int progress = data.getLevelTipsState(levelKey);
  if (c_num == 3) {
    // The level skipped to stays open, as a clear would leave it.
    const std::optional<int> next = nextLevel();
    // Only a locked level is raised to 1; a higher state such as 4 is left alone. After level 20
    // there is no next level, so nothing is opened here.
    if (next && data.getLevelState(*next) == 0) data.setLevelState(*next, 1);
    ChangeSceneToNextLevel();
    if (progress == 2) data.setLevelTipsState(levelKey, 3);
    return;
  }
  // Progress moves one step at a time, 0 to 1 to 2 to 3. Asking for hint 1 again at progress 2
  // shows the text but does not set the progress back.
  if (c_num == 1 && progress == 0) data.setLevelTipsState(levelKey, 1);
  if (c_num == 2 && progress == 1) data.setLevelTipsState(levelKey, 2);
  auto dialog = UIVelmora::UI_UIYes::CreateInstance();
  if (!dialog) return;
  placeShellDialog(dialog);
  // The text lookup needs the lower-cased key, while the progress above is stored under the key as
  // the scene name spells it.
  dialog->m_lblContent->setText(data.getLevelTip(lowerCase(levelKey), c_num));
  closeOnClick(dialog->m_btnClose, dialog);
}

void GameController::ShowTiLINotEnough() {
  auto dialog = UIVelmora::UI_UITiLi::CreateInstance();
  if (!dialog) return;
  // callback_Reward finds the dialog on the root by this name, so the two strings must stay equal.
  dialog->setName("m_UI_UITiLi");
  placeShellDialog(dialog);
  closeOnClick(dialog->m_btnNo, dialog);
  dialog->m_btnYes->onClick([weakDialog = weakRef(dialog)](ui::EventContext&) {
    closeDialog(weakDialog.lock());
    // The flag tells callback_Reward to grant stamina; without it the same call would deliver a
    // hint or a detail view.
    inst->isTiliReward = true;
    inst->callback_Reward();
  });
}

void GameController::ShowNewDayReward() {
  auto dialog = UIVelmora::UI_UITiLiNewDay::CreateInstance();
  if (!dialog) return;
  dialog->setName("m_UI_UITiLiNewDay");
  placeShellDialog(dialog);
  // Both buttons grant stamina: this one 10 through callback_Reward3, the other 30 through
  // callback_Reward2. Each sets its own flag first, because the callbacks do nothing without it.
  dialog->m_btnNo->onClick([weakDialog = weakRef(dialog)](ui::EventContext&) {
    closeDialog(weakDialog.lock());
    inst->isTiliReward3 = true;
    inst->callback_Reward3();
    storeRewardTime();
  });
  dialog->m_btnYes->onClick([weakDialog = weakRef(dialog)](ui::EventContext&) {
    closeDialog(weakDialog.lock());
    inst->isTiliReward2 = true;
    inst->callback_Reward2();
    storeRewardTime();
  });
}

// Serves two kinds of reward. With the flag set it adds 10 stamina and clears the flag, so one
// request pays once; otherwise it delivers what the player was waiting for in the current scene.
void GameController::callback_Reward() {
  if (isTiliReward) {
    isTiliReward = false;
    // The button handler has usually closed the dialog by then; the search finds nothing and
    // closeDialog accepts null.
    callLater(kDeferredStep, [] { closeDialog(rootChild("m_UI_UITiLi")); });
    DataController::inst->setTiLi(10);
    return;
  }
  // The scene and the open screens are examined when the delayed step runs, not when the reward
  // arrives.
  callLater(kDeferredStep, [] {
    if (engine::Engine::current().activeSceneName() == "Main") {
      // In the main menu the achievement screen is tried before the story list. The cast also
      // guards against a child that has the name but another type.
      if (auto screen = std::dynamic_pointer_cast<UIVelmora::UI_UIAchievement>(rootChild("UI_UIAchievement"))) {
        screen->showAchievementDetail();
      } else if (auto stories = std::dynamic_pointer_cast<UIVelmora::UI_UIStorys>(rootChild("UI_UIStorys"))) {
        stories->showStoryDetail();
      }
      return;
    }
    // The hint comes first because showTips advances the saved progress; the buttons are refreshed
    // from the hint state afterwards.
    inst->showTips(inst->tipsIndex);
    if (auto question = std::dynamic_pointer_cast<UIVelmora::UI_UIQuestion>(rootChild("UI_UIQuestion"))) {
      question->updateQuestionButtons();
    }
  });
}

void GameController::callback_Reward2() {
  if (!isTiliReward2) return;
  // Clearing the flag before granting means that a repeated call adds nothing.
  isTiliReward2 = false;
  callLater(kDeferredStep, [] { closeDialog(rootChild("m_UI_UITiLiNewDay")); });
  DataController::inst->setTiLi(30);
}

void GameController::callback_Reward3() {
  if (!isTiliReward3) return;
  isTiliReward3 = false;
  callLater(kDeferredStep, [] { closeDialog(rootChild("m_UI_UITiLiNewDay")); });
  DataController::inst->setTiLi(10);
}

// Shows a short floating "+5" or "-5"; a change of 0 shows nothing.
void GameController::effectTiLi(int num) {
  if (num == 0) return;
  auto effect = UIVelmora::UI_UITiLiEffect::CreateInstance();
  if (!effect) return;
  ui::Root& root = ui::Root::instance();
  effect->setSize(root.width(), root.height());
  effect->setX((root.width() - effect->width()) * 0.5f);
  // The largest 32-bit int, so no other sorting order can be higher.
  effect->setSortingOrder(2147483647);
  effect->m_ntili->setText(num > 0 ? "+" + std::to_string(num) : std::to_string(num));
  effect->m_t1->play();
  engine::Sequence sequence;
  // This callback holds the effect strongly because it is not on the root yet and nothing else
  // would keep it alive. Once added, the root owns it, so the closing step at 0.805 s needs only a
  // weak reference.
  sequence.appendInterval(0.05).appendCallback([effect] { ui::Root::instance().addChild(effect); });
  sequence.appendInterval(0.755).appendCallback([weakEffect = weakRef(effect)] { closeDialog(weakEffect.lock()); });
  engine().playSequence(std::move(sequence));
}

}  // namespace shell
