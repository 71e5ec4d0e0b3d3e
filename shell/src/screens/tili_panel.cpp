// The stamina panel: the count and the countdown to the next +5.
#include "shell/screens/tili_panel.h"

#include <cmath>
#include <cstdio>

#include "UIVelmora/UI_ntiliTimeComp.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "ui/class_binding.h"

namespace UIVelmora {

using shell::DataController;
using shell::GameController;

std::shared_ptr<UI_TiliPanel> UI_TiliPanel::CreateInstance() {
  return ui::createInstance<UI_TiliPanel>("UIVelmora", "TiliPanel");
}

void UI_TiliPanel::Init() {
  // DataController must exist before the panel is initialised; the handlers below rely on it too.
  DataController& data = *DataController::inst;
  auto self = std::static_pointer_cast<UI_TiliPanel>(shared_from_this());
  std::weak_ptr<UI_TiliPanel> weakSelf = self;
  // Assigning replaces the previous handler, so the panel initialised last receives the ticks. The
  // weak pointer keeps the controller from prolonging the panel's life.
  data.ActionOneSecondPassed = [weakSelf] {
    if (auto panel = weakSelf.lock()) panel->ProcessSecondPassed();
  };
  data.ActionTiLiChanged = [weakSelf] {
    if (auto panel = weakSelf.lock()) panel->ProcessTiLiChanged();
  };
  // Calls the handler just installed, to fill in the count without waiting for a change.
  data.ActionTiLiChanged();
  ProcessSecondPassed();  // the countdown too shows from the panel's first frame
  onClick([weakSelf](ui::EventContext& event) {
    if (auto panel = weakSelf.lock()) panel->ShowTiliAddUI(event);
  });
}

void UI_TiliPanel::ProcessSecondPassed() {
  // The handler stays installed after the panel is disposed, so a later tick must stop here.
  if (isDisposed()) return;
  m_n107->m_ntiliTime->setText(GetTime(DataController::inst->getAwardTime()));
}

void UI_TiliPanel::ProcessTiLiChanged() {
  if (isDisposed()) return;
  m_ntili->setText(std::to_string(DataController::inst->getTiLi()));
}

void UI_TiliPanel::ShowTiliAddUI(ui::EventContext&) { GameController::inst->ShowTiLINotEnough(); }

std::string UI_TiliPanel::GetTime(std::int64_t time) {
  // Shows one second less than given: 300 becomes 299, which is 4 minutes and 59 seconds, "04:59".
  // Minutes don't roll over into hours: 3661 gives "61:00".
  const auto t = static_cast<float>(time - 1);
  const int minutes = static_cast<int>(std::floor(t / 60));
  const int seconds = static_cast<int>(std::floor(t - static_cast<float>(minutes) * 60));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}

}  // namespace UIVelmora
