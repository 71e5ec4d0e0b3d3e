// The stamina panel: the count and the countdown to the next +5.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "UIVelmora/UI_TiliPanelForm.h"
#include "ui/events.h"

namespace UIVelmora {

class UI_TiliPanel : public UI_TiliPanelForm {
 public:
  static std::shared_ptr<UI_TiliPanel> CreateInstance();

  // Makes this panel the subscriber of the one-second tick and the stamina
  // change, and shows the count and the countdown at once.
  void Init();
  // Seconds to "mm:ss" after taking one second off.
  static std::string GetTime(std::int64_t time);

 private:
  void ProcessSecondPassed();
  void ProcessTiLiChanged();
  void ShowTiliAddUI(ui::EventContext& event);
};

}  // namespace UIVelmora
