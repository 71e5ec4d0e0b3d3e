// The story list, which swallows taps; its detail hands over to the comic scene.
#pragma once

#include <memory>

#include "UIVelmora/UI_UIStorysForm.h"
#include "ui/events.h"
#include "ui_package/story_item.h"

namespace UIVelmora {

class UI_UIStorys : public UI_UIStorysForm {
 public:
  static std::shared_ptr<UI_UIStorys> CreateInstance();

  void Init();
  // Does nothing: the screen's own clicks end here.
  void Click(ui::EventContext& event);
  void showStoryDetail();

 private:
  // A story entry; none at first, and no code sets it.
  std::shared_ptr<UI_storyitem> m_UI_storyitem;
};

}  // namespace UIVelmora
