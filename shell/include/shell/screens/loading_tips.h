// The loading screen's tip cycle: four tips in random order, then the new-day reward.
#pragma once

#include <memory>

#include "UIVelmora/UI_UILoadingWithBackForm.h"

namespace UIVelmora {

class UI_UILoadingWithBack : public UI_UILoadingWithBackForm {
 public:
  static std::shared_ptr<UI_UILoadingWithBack> CreateInstance();

  // Starts the tip cycle and returns at once.
  void Init();
};

}  // namespace UIVelmora
