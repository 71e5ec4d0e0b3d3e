// LevelController: the cleared and the failed endings and their dialogs.
#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_UILose.h"
#include "UIVelmora/UI_UIWin.h"
#include "UIVelmora/UI_imgIsNew.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "levels/level_controller.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "shell/host_bridges.h"
#include "shell/log.h"
#include "shell/prefs.h"
#include "shell/records.h"
#include "shell/screens/ui_interface.h"
#include "shell/sound_controller.h"
#include "shell/time_util.h"
#include "shell/timer.h"
#include "ui/root.h"

namespace levels {

using shell::adController;
using shell::closeDialog;
using shell::DataController;
using shell::DayHelper;
using shell::GameController;
using shell::levelKeyOfScene;
using shell::Log;
using shell::Prefs;
using shell::soundController;
using shell::Timer;
using shell::umengController;

namespace {

// Clearing this level brings no stamina, and its Next button costs none.
constexpr int kLastFirstChapterLevel = 20;
constexpr int kStaminaReward = 5;

// Gives "0" when there is no game controller.
std::string currentLevelText() {
  return std::to_string(GameController::inst ? GameController::inst->getCurrentLevelIndex() : 0);
}

// A draw of 0 to 99 that is 50 or more.
bool coinFlip() { return engine::Engine::current().random().range(0, 100) >= 50; }

void requestInterstitial() {
  if (adController::instance) adController::instance->request_intel();
}

}  // namespace

// Names one ending of one level: the scene's level key, an underscore and the ending number, so
// ending 2 gives a key that ends in "_2".
std::string LevelController::achievementKey() const {
  const int k = GameController::inst ? GameController::inst->currentAchievementIndex : 0;
  return levelKeyOfScene(engine().activeSceneName()) + "_" + std::to_string(k);
}

void LevelController::showEndingRecord(const std::string& key, const std::shared_ptr<ui::Loader>& picture,
                                       const std::shared_ptr<ui::TextField>& caption) {
  auto record = GameController::inst ? GameController::inst->getAchievementsInfo(key) : std::nullopt;
  // A missing record is logged and leaves picture and caption empty; the dialog still appears.
  if (!record) Log::Warning("no achievement record for " + key);
  picture->setUrl(record ? record->TipURL : std::string());
  caption->setText(record ? record->Content : std::string());
}

// Handles the cleared ending. The buttons are wired and the progress is saved at once, while the
// dialog itself waits for kEndingDialogDelay. Progress therefore survives if the level is left
// during the wait.
void LevelController::GameWinCallback() {
  if (!admitEndingReport() || !GameController::inst || !DataController::inst) return;
  if (umengController::instance) umengController::instance->FinishLevel(currentLevelText());
  auto dialog = UIVelmora::UI_UIWin::CreateInstance();
  if (!dialog) return;
  dialog->setName("m_UI_UIWin");
  levelObjects_.push_back(dialog);
  std::weak_ptr<ui::Component> weakDialog = dialog;
  // The task holds the dialog until it is shown.
  Timer::Schedule(this, kEndingDialogDelay, [this, dialog] { showWinDialog(dialog); });

  onClick(dialog->m_btnBack, [this, weakDialog] { backToMenu(weakDialog.lock()); });
  onClick(dialog->m_btnReplay, [this, weakDialog] {
    closeDialog(weakDialog.lock());
    leaveLevel(&GameController::ChangeSceneToReplayLevel);
  });
  onClick(dialog->m_btnNext, [this, weakDialog] {
    // At the last level Next does nothing and the dialog stays open.
    if (!nextStepLeaves()) return;
    // After the last level of the first chapter no level follows, so there is nothing to pay for.
    if (GameController::inst->getCurrentLevelIndex() == kLastFirstChapterLevel) {
      closeDialog(weakDialog.lock());
      leaveLevel(&GameController::ChangeSceneToNextLevel);
    } else {
      chargeAndLeave(weakDialog.lock(), &GameController::ChangeSceneToNextLevel);
    }
  });

  const std::string key = achievementKey();
  showEndingRecord(key, dialog->m_imgWinContent, dialog->m_txtWinContent);
  DataController& data = *DataController::inst;
  // Read before the state is written below; afterwards the ending would count as known and the
  // badge would not show.
  dialog->m_imgIsNew->setVisible(!data.getAchievementsState(key));
  // Opened ahead of the writes and alive to the end of the function, so the state, the new mark
  // and the level's passing all fall inside it.
  Prefs::Transaction wholeRecord;
  data.setAchievementsState(key, 1);
  data.setAchievementsIsNew(key, 1);
  data.LevelPassed();
}

void LevelController::showWinDialog(const std::shared_ptr<ui::Component>& dialog) {
  // The level may have been left during the delay. Then there is no dialog, no sound and no
  // stamina reward.
  if (dialog->isDisposed() || leaving_) return;
  if (GameController::inst->getCurrentLevelIndex() != kLastFirstChapterLevel) {
    DataController::inst->setTiLi(kStaminaReward);
  }
  dialog->ShowUI();
  if (soundController::instance) soundController::instance->PlayGameWin();
  if (coinFlip()) requestInterstitial();
}

// Handles a failed ending along the same path as the cleared one. Replay costs stamina here,
// whereas from the win dialog it is free.
void LevelController::GameOverCallback() {
  if (!admitEndingReport() || !GameController::inst || !DataController::inst) return;
  if (umengController::instance) umengController::instance->FailLevel(currentLevelText());
  auto dialog = UIVelmora::UI_UILose::CreateInstance();
  if (!dialog) return;
  // Not added to the root yet; showLoseDialog does that after the delay.
  placeLevelDialog(dialog, false);
  std::weak_ptr<ui::Component> weakDialog = dialog;
  Timer::Schedule(this, kEndingDialogDelay, [this, dialog] { showLoseDialog(dialog); });

  onClick(dialog->m_btnBack, [this, weakDialog] { backToMenu(weakDialog.lock()); });
  onClick(dialog->m_btnReplay, [this, weakDialog] {
    chargeAndLeave(weakDialog.lock(), &GameController::ChangeSceneToReplayLevel);
  });
  // Opens the hints without closing this dialog.
  onClick(dialog->m_btnShowTips, [this] { configQuestion(); });

  const std::string key = achievementKey();
  showEndingRecord(key, dialog->m_imgLoseContent, dialog->m_txtLoseContent);
  DataController& data = *DataController::inst;
  // One reading serves both the badge and the write below: an ending reached before keeps its
  // state, while its new mark is set to -1 each time.
  const bool reached = data.getAchievementsState(key);
  dialog->m_imgIsNew->setVisible(!reached);
  Prefs::Transaction wholeRecord;
  if (!reached) data.setAchievementsState(key, 1);
  data.setAchievementsIsNew(key, -1);
}

void LevelController::showLoseDialog(const std::shared_ptr<ui::Component>& dialog) {
  if (dialog->isDisposed() || leaving_) return;
  ui::Root::instance().addChild(dialog);
  if (soundController::instance) soundController::instance->PlayGameOver();
  // On a new day the first draw gives the reward in 50 of 100 cases. If it fails, a second draw
  // decides on the advertisement, about 25 of 100 overall. On other days the first draw is skipped
  // and the advertisement comes in 50 of 100.
  if (DayHelper::aNewDay() && coinFlip()) {
    GameController::inst->ShowNewDayReward();
  } else if (coinFlip()) {
    requestInterstitial();
  }
}

}  // namespace levels
