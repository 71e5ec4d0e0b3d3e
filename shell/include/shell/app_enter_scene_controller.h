// AppEnterSceneController: the entry scene's controller: start-up settings,
// the logo, the optional wipe of saved data, the first-run state, the way to
// the main menu.
#pragma once

#include <memory>

#include "engine/game_object.h"

namespace UIVelmora {
class UI_UILogo;
}

namespace shell {

class AppEnterSceneController : public engine::Component {
 public:
  static inline AppEnterSceneController* instance = nullptr;

  std::shared_ptr<UIVelmora::UI_UILogo> m_UI_UILogo;
  bool needClearCatch = false;
  bool openAllLevels = false;

  void awake() override;
  void start() override;
  void onDestroy() override;
};

}  // namespace shell
