// The trash can of the heads-up display: the generated form with its own drop handler.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UIVelmora/UI_compTrashForm.h"
#include "ui/class_binding.h"

namespace UIVelmora {

class UI_compTrash : public UI_compTrashForm {
 public:
  static std::shared_ptr<UI_compTrash> CreateInstance() {
    return ui::createInstance<UI_compTrash>("UIVelmora", "compTrash");
  }

  // The trash can's own drop handler: (dropped element name, trash can element name).
  std::function<void(std::string, std::string)> onDropOn;
};

}  // namespace UIVelmora
