/*
 * Common steps for the level scripts: initLevel fits the view to the screen and hands it to the
 * LevelController, and the helpers then wire items, play transitions and press the arrows.
 * initLevel has to come first, because it sets m_LevelController, content_ and
 * m_OnClickedCanPickedUp, which helpers read. An ending runs in two stages: playEnding starts the
 * transition, and its completion calls ending with the same number.
 */
#include "levels/level_script.h"

#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_UILevel.h"
#include "shell/game_controller.h"
#include "shell/log.h"
#include "ui/root.h"
#include "ui/timers.h"

namespace levels {

void LevelScript::initLevel(const std::shared_ptr<ui::Component>& view,
                            const std::shared_ptr<ui::Component>& block,
                            const std::shared_ptr<UIVelmora::UI_UILevel>& hud,
                            const std::shared_ptr<ui::Controller>& sceneChange,
                            const std::shared_ptr<ui::Component>& content) {
  if (!view) return;
  ui::Root& root = ui::Root::instance();
  view->setSize(root.width(), root.height());
  view->setX((root.width() - view->width()) * 0.5f);
  content_ = content;
  m_LevelController = getComponent<LevelController>();
  if (!m_LevelController) return;
  m_LevelController->binglevel(view, block, hud, sceneChange, content,
                               guarded([this] { disposeCurrentLevel(); }),
                               guarded([this] { onSceneChanged(); }), 1);
  // Items hold this handler and may fire it after the script is gone, so the alive token is tested
  // before the captured controller is used.
  m_OnClickedCanPickedUp = [alive = aliveToken(), controller = m_LevelController](ui::EventContext& event) {
    if (!alive.expired()) controller->onClickedCanPickedUp(event);
  };
}

void LevelScript::disposeCurrentLevel() {
  auto view = view_.lock();
  if (!view) return;
  view->removeFromParent();
  view->dispose();
}

void LevelScript::pickable(const std::shared_ptr<ui::Object>& item) {
  if (item) item->onClick(m_OnClickedCanPickedUp);
}

void LevelScript::logDrop(const std::string& dragged, const std::string& target) {
  shell::Log::Info("arg1: " + dragged + " on arg2: " + target);
}

void LevelScript::ending(int k) {
  if (!m_LevelController || !shell::GameController::inst) return;
  shell::GameController::inst->currentAchievementIndex = k;
  // Only 1 wins; any other number, such as -1 or -3, ends in game over. The index is stored first
  // so that either callback can read it.
  if (k == 1) {
    m_LevelController->GameWinCallback();
  } else {
    m_LevelController->GameOverCallback();
  }
}

void LevelScript::playEnding(const std::shared_ptr<ui::Transition>& transition, int k) {
  m_LevelController->playTransIndexCallback(transition, true, guarded([this, k] { ending(k); }));
}

void LevelScript::playThenUnlock(const std::shared_ptr<ui::Transition>& transition) {
  m_LevelController->playTransIndexCallback(transition, true,
                                            guarded([this] { m_LevelController->unlockLevel(); }));
}

void LevelScript::showChild(const std::string& name, bool shown) {
  auto room = content_.lock();
  if (auto child = room ? room->getChild(name) : nullptr) child->setVisible(shown);
}

void LevelScript::pressArrowLater(bool left, double seconds) {
  if (!m_LevelController || !m_LevelController->m_UI) return;
  // Held weakly so the pending timer doesn't keep the button alive; if it is gone by then, nothing
  // is pressed.
  std::weak_ptr<ui::Object> arrow =
      left ? m_LevelController->m_UI->m_BtnLeft : m_LevelController->m_UI->m_BtnRight;
  ui::Timers::add(seconds, 1, {}, [arrow] {
    if (auto button = arrow.lock()) button->dispatchEvent(ui::events::kClick);
  });
}

void LevelScript::togglePlug(ui::Controller& plug, ui::Controller& television, int& switchOns) {
  if (plug.selectedIndex() == 0) {
    plug.setSelectedIndex(1);
    ++switchOns;
    // The count is already raised here: starting from 0, successive switch-ons show pages 2, 3, 4,
    // 1, then 2 again. Page 0 is left for the unplugged state.
    television.setSelectedIndex(switchOns % 4 + 1);
  } else if (plug.selectedIndex() == 1) {
    plug.setSelectedIndex(0);
    television.setSelectedIndex(0);
  }
}

}  // namespace levels
