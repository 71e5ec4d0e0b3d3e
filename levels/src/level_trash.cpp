// LevelController: the trash can of the heads-up display.
#include "UIVelmora/UI_UILevel.h"
#include "levels/component_ex.h"
#include "levels/const_value_manager.h"
#include "levels/level_controller.h"
#include "shell/game_controller.h"
#include "shell/log.h"
#include "ui/root.h"
#include "ui_package/comp_trash.h"

namespace levels {

void LevelController::bindTrashCan() {
  const auto trash = ui::checkedCast<UIVelmora::UI_compTrash>(m_UI->m_comTrash);
  // stateBangding(): the trash can's own handler field is read at each drop.
  ComponentEx::bindDropTarget(
      trash, trash->m_selected, [weak = std::weak_ptr<UIVelmora::UI_compTrash>(trash)] {
        // The trash can is held weakly, so this getter doesn't extend its life; once it is gone,
        // drops get an empty handler.
        auto self = weak.lock();
        return self ? ComponentEx::DropHandler(self->onDropOn) : ComponentEx::DropHandler();
      });
  trash->onDropOn = [alive = aliveToken(), this](std::string arg1, std::string arg2) {
    if (!alive.expired()) onDropOnComTrash(arg1, arg2);
  };
}

void LevelController::onDropOnComTrash(const std::string& arg1, const std::string& arg2) {
  // Runs for every drop, even when the check below finds no held item and returns.
  playStoryIndex();
  ConstValueManager& held = ConstValueManager::inst();
  if (!held.clickItem2Data || !shell::GameController::inst) return;
  // Copy and name are taken by value now, because the answer comes later, when the shared
  // held-item state may have changed.
  const CopyOf copy = copyOfHeldItem();
  const std::string name = held.clickItem2DataNameString;
  auto icon = addIcon(copy, ui::Root::instance().touchPosition(), true);
  shell::Log::Info(arg1 + " " + arg2);
  std::weak_ptr<ui::Object> weakIcon = icon;
  // The first answer disposes of the icon, which completes the drop; the second passes icon, copy
  // and name to returnHeldItem. Only the second uses this object, so only it is guarded.
  shell::GameController::inst->showYNMessage2(
      "notice", "areYouSureToDropIt",
      [weakIcon] {
        if (auto i = weakIcon.lock()) i->dispose();
      },
      guarded([this, weakIcon, copy, name] { returnHeldItem(weakIcon.lock(), copy, name); }));
}

}  // namespace levels
