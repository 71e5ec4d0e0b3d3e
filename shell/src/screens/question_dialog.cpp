// The hint dialog's buttons follow the hint state of the running level.
#include "shell/screens/question_dialog.h"

#include "UIVelmora/UI_Button.h"
#include "engine/engine.h"
#include "shell/data_controller.h"
#include "shell/records.h"
#include "ui/class_binding.h"

namespace UIVelmora {

using shell::DataController;
using shell::levelKeyOfScene;

namespace {

constexpr const char* kUnlocked = "已解锁";

// On: takes touches and is not greyed; off: the opposite.
void setOn(const std::shared_ptr<ui::Object>& button, bool on) {
  button->setTouchable(on);
  button->setGrayed(!on);
}

}  // namespace

std::shared_ptr<UI_UIQuestion> UI_UIQuestion::CreateInstance() {
  return ui::createInstance<UI_UIQuestion>("UIVelmora", "UIQuestion");
}

void UI_UIQuestion::Init() { updateQuestionButtons(); }

void UI_UIQuestion::updateQuestionButtons() {
  if (isDisposed() || !DataController::inst) return;
  const std::string levelKey = levelKeyOfScene(engine::Engine::current().activeSceneName());
  const int state = DataController::inst->getLevelTipsState(levelKey);
  // Any other state (3: every hint used) leaves the buttons as designed.
  if (state < 0 || state > 2) return;
  setOn(m_btnTip01, true);
  setOn(m_btnTip02, state >= 1);
  setOn(m_btnTip03, state >= 2);
  if (state >= 1) m_n43->setText(kUnlocked);
  if (state >= 2) m_n46->setText(kUnlocked);
}

}  // namespace UIVelmora
