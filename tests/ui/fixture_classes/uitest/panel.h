// UITest::UI_Panel, the hand-written class that completes the fixture's form UI_PanelForm.
#pragma once

#include <memory>

#include "UITest/UI_PanelForm.h"
#include "ui/class_binding.h"

namespace UITest {

class UI_Panel : public UI_PanelForm {
 public:
  static std::shared_ptr<UI_Panel> CreateInstance() {
    return ui::createInstance<UI_Panel>("UITest", "Panel");
  }

  int NumberId = 0;
};

}  // namespace UITest
