// The hint dialog, whose buttons follow the hint state of the running level.
#pragma once

#include <memory>

#include "UIVelmora/UI_UIQuestionForm.h"

namespace UIVelmora {

class UI_UIQuestion : public UI_UIQuestionForm {
 public:
  static std::shared_ptr<UI_UIQuestion> CreateInstance();

  void Init();
  // Enables the hint buttons by the hint state of the running level.
  void updateQuestionButtons();
};

}  // namespace UIVelmora
