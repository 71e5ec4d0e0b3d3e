// The settings screen: music volume slider and the privacy popup.
#pragma once

#include <memory>

#include "UIVelmora/UI_UISetingForm.h"
#include "ui/events.h"

namespace UIVelmora {

class UI_UISeting : public UI_UISetingForm {
 public:
  static std::shared_ptr<UI_UISeting> CreateInstance();

  void Init();
  void volumeValueChanged(ui::EventContext& event);
};

}  // namespace UIVelmora
