// LevelController: the pause and hint dialogs, stamina charges and the ways
// out of a level.
#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_UIPause.h"
#include "levels/level_controller.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "shell/host_bridges.h"
#include "shell/screens/question_dialog.h"
#include "shell/screens/ui_interface.h"
#include "ui/root.h"

namespace levels {

using shell::adController;
using shell::closeDialog;
using shell::closeOnClick;
using shell::DataController;
using shell::GameController;
using shell::umengController;

namespace {

// The last level with a way onward: nextStepLeaves() is true at 39 and false at 40.
constexpr int kLastLevel = 40;

}  // namespace

// Fits the dialog to the root and lists it for closing. With addToRoot false the caller shows it
// later, but it is listed already, so leaving the level in between still closes it.
void LevelController::placeLevelDialog(const std::shared_ptr<ui::Component>& dialog, bool addToRoot) {
  if (!dialog) return;
  ui::Root& root = ui::Root::instance();
  dialog->setSize(root.width(), root.height());
  dialog->setX((root.width() - dialog->width()) * 0.5f);
  if (addToRoot) root.addChild(dialog);
  levelObjects_.push_back(dialog);
}

void LevelController::keepShellDialog(const std::shared_ptr<ui::Object>& dialog) {
  // One that comes up once the way out has run (a hint text due a frame later) goes at once.
  if (leaving_) {
    closeDialog(dialog);
  } else {
    levelObjects_.push_back(dialog);
  }
}

void LevelController::onClick(const std::shared_ptr<ui::Object>& button, std::function<void()> action) {
  if (button) button->onClick([task = guarded(std::move(action))](ui::EventContext&) { task(); });
}

void LevelController::closeLevelObjects() {
  // The list holds weak references, so objects disposed earlier are not kept alive by it.
  for (const auto& weak : levelObjects_) closeDialog(weak.lock());
  levelObjects_.clear();
}

bool LevelController::disposeForLeaving() {
  if (leaving_) return false;
  // Set before anything is torn down: a second way out gets false, and a shell dialog that appears
  // meanwhile is closed by keepShellDialog instead of being listed.
  leaving_ = true;
  if (DisposeCurrentLevel) DisposeCurrentLevel();
  closeLevelObjects();
  return true;
}

void LevelController::leaveLevel(void (GameController::*change)()) {
  // The controller is tested first, so without one the level is not taken down with nowhere to go.
  // The scene change then runs at most once per level.
  if (GameController::inst && disposeForLeaving()) (GameController::inst->*change)();
}

void LevelController::backToMenu(const std::shared_ptr<ui::Object>& dialog) {
  closeDialog(dialog);
  // Set before the scene change, so it is in place when the menu scene is loaded.
  DataController::inst->isBack = true;
  leaveLevel(&GameController::ChangeSceneToMain);
}

bool LevelController::nextStepLeaves() const {
  return GameController::inst && GameController::inst->getCurrentLevelIndex() < kLastLevel;
}

// Takes the stamina first and leaves only if that succeeds. When there is too little, the dialog
// stays open and the level stands, so the player can still choose another button.
void LevelController::chargeAndLeave(const std::shared_ptr<ui::Object>& dialog,
                                     void (GameController::*change)()) {
  if (!DataController::inst->setTiLi(-kStaminaCost)) {
    GameController::inst->ShowTiLINotEnough();
    return;
  }
  closeDialog(dialog);
  leaveLevel(change);
}

void LevelController::onBtnPauseClicked(ui::EventContext&) {
  auto dialog = UIVelmora::UI_UIPause::CreateInstance();
  if (!dialog) return;
  dialog->setName("m_UI_UIPause");
  placeLevelDialog(dialog, true);
  dialog->m_lblTitle->setText(GameController::inst ? GameController::inst->mLevelScenes.Index
                                                   : std::string());
  // The buttons belong to the dialog, so a strong reference in their handlers would form a cycle
  // and keep it alive.
  std::weak_ptr<ui::Object> weakDialog = dialog;
  onClick(dialog->m_btnClose, [weakDialog] {
    if (auto d = weakDialog.lock()) d->dispose();
  });
  onClick(dialog->m_btnBack, [this, weakDialog] {
    if (umengController::instance) umengController::instance->UmengEvent("djguanka");
    backToMenu(weakDialog.lock());
    if (adController::instance) adController::instance->request_intel();
  });
  onClick(dialog->m_btnRestart, [this, weakDialog] {
    closeDialog(weakDialog.lock());
    leaveLevel(&GameController::ChangeSceneToReplayLevel);
  });
}

void LevelController::onBtnQuestionClicked(ui::EventContext&) { configQuestion(); }

void LevelController::configQuestion() {
  auto dialog = UIVelmora::UI_UIQuestion::CreateInstance();
  if (!dialog) return;
  // Sized and filled before it joins the root, so it is not seen half set up. It can open from the
  // heads-up button as well as from the lose dialog.
  placeLevelDialog(dialog, false);
  dialog->setName("UI_UIQuestion");
  dialog->Init();
  ui::Root::instance().addChild(dialog);
  closeOnClick(dialog->m_btnClose, dialog);
  onClick(dialog->m_btnTip01, [this] { clickTips(1); });
  onClick(dialog->m_btnTip02, [this] { clickTips(2); });
  onClick(dialog->m_btnTip03, [this] { clickTips(3); });
}

void LevelController::clickTips(int index) {
  if (!GameController::inst) return;
  // Stored before callback_Reward() runs, so the chosen hint is known by then.
  GameController::inst->tipsIndex = index;
  // The third hint moves on to the next level: the level is left as by every
  // other way out, unless the next step stays in it (from level 40).
  if (index == 3 && nextStepLeaves()) disposeForLeaving();
  GameController::inst->callback_Reward();
}

}  // namespace levels
