// An entry of the story list: the generated form with the entry's position.
#pragma once

#include <memory>

#include "UIVelmora/UI_storyitemForm.h"
#include "ui/class_binding.h"

namespace UIVelmora {

class UI_storyitem : public UI_storyitemForm {
 public:
  static std::shared_ptr<UI_storyitem> CreateInstance() {
    return ui::createInstance<UI_storyitem>("UIVelmora", "storyitem");
  }

  int NumberId = 0;
};

}  // namespace UIVelmora
