/*
 * Starts the shell from the entry scene. The UI package and its bindings are registered in awake,
 * because start already creates the logo from them. start then applies the input and frame
 * settings, queues the move to the main menu and brings the saved progress into a usable state.
 * The queued steps run later from a sequence, after InitGame has returned.
 */
#include "shell/app_enter_scene_controller.h"

#include "UIVelmora/UIVelmoraBinder.h"
#include "UIVelmora/UI_UILogo.h"
#include "engine/engine.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "shell/prefs.h"
#include "shell/screens/ui_interface.h"
#include "ui/ui.h"

namespace shell {

void AppEnterSceneController::awake() {
  instance = this;
  ui::Packages::requirePackage("UIVelmora");
  UIVelmora::UIVelmoraBinder::BindAll();
}

void AppEnterSceneController::start() {
  engine().application().multiTouchEnabled = false;
  ui::Root::instance().setMultiTouch(false);
  engine().application().targetFrameRate = 60;
  ui::setDefaultFont("方正喵呜体");

  m_UI_UILogo = UIVelmora::UI_UILogo::CreateInstance();
  if (m_UI_UILogo) {
    m_UI_UILogo->ShowUI();
    m_UI_UILogo->m_LabelVersionNumber->setText("v " + engine().application().version);
  }

  // Intervals add up: the menu change begins at 1 s and the logo closes at 3.5 s.
  engine::Sequence sequence;
  sequence.appendInterval(1).appendCallback([] { GameController::inst->ChangeSceneToMain(); });
  sequence.appendInterval(2.5).appendCallback([logo = weakRef(m_UI_UILogo)] { closeDialog(logo.lock()); });
  engine().playSequence(std::move(sequence));

  // A wipe and the first run written after it reach the store together.
  Prefs::Transaction wipeAndFirstRun;
  if (needClearCatch) Prefs::deleteAll();
  // The flag is read after the possible wipe, so a wiped store takes the first-run path.
  DataController::inst->InitGame(Prefs::InitState);
}

void AppEnterSceneController::onDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace shell
