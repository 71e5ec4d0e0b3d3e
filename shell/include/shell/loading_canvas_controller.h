// LoadingCanvasController: the persistent owner of the modal wait pane.
#pragma once

#include <memory>

#include "engine/game_object.h"

namespace ui {
class Object;
}

namespace shell {

class LoadingCanvasController : public engine::Component {
 public:
  static inline LoadingCanvasController* instance = nullptr;

  void awake() override;
  void onDestroy() override;

  // Shows the pane (a new one unless a live pane exists); removes it 3 s later.
  void showLoading();
  void hideLoading();

 private:
  std::shared_ptr<ui::Object> _modalWaitPane;
};

}  // namespace shell
