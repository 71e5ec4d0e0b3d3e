// The story list swallows taps; its detail hands over to the comic scene's flag.
#include "shell/screens/story_list.h"

#include "shell/game_controller.h"
#include "ui/class_binding.h"

namespace UIVelmora {

using shell::GameController;

std::shared_ptr<UI_UIStorys> UI_UIStorys::CreateInstance() {
  return ui::createInstance<UI_UIStorys>("UIVelmora", "UIStorys");
}

void UI_UIStorys::Init() {
  if (isDisposed()) return;
  std::weak_ptr<UI_UIStorys> weakSelf = std::static_pointer_cast<UI_UIStorys>(shared_from_this());
  // The weak pointer keeps the list from owning itself through its own listener.
  setEventListener(ui::events::kClick, [weakSelf](ui::EventContext& event) {
    if (auto self = weakSelf.lock()) self->Click(event);
  });
}

void UI_UIStorys::Click(ui::EventContext&) {}

void UI_UIStorys::showStoryDetail() {
  if (!GameController::inst) return;
  // Must be set before the scene changes: when the comic ends, manhuaController::callback_skip()
  // reads it and picks the main menu over a level.
  GameController::inst->isFromStoryList = true;
  GameController::inst->ChangeSceneToStory(2);
}

}  // namespace UIVelmora
