/*
 * Wires click, switch and drop behaviour onto view components. A switch reads its page from the
 * controller "c1", reports the coming state and then turns the page. A drop target loops a
 * highlight while something is dragged over it, stops it on drag end, and passes the two names to
 * its handler on a drop. Null components are skipped.
 */
#include "levels/component_ex.h"

#include "ui/controller.h"
#include "ui/transition.h"

namespace levels {

void ComponentEx::stateBangdingClicked(const std::shared_ptr<ui::Object>& comp, ui::Listener onClicked) {
  if (comp) comp->onClick(std::move(onClicked));
}

void ComponentEx::stateBangdingSwitched(const std::shared_ptr<ui::Component>& comp, SwitchHandler onSwitch) {
  if (!comp) return;
  comp->onClick(
      [weak = std::weak_ptr<ui::Component>(comp), onSwitch = std::move(onSwitch)](ui::EventContext&) {
        auto self = weak.lock();
        auto page = self ? self->getController("c1") : nullptr;
        if (!page) return;
        // Page 1 means on, so a click on page 1 reports false and goes to page 0; from page 0 it
        // reports true and goes to 1. The handler runs before the page turns and still sees the
        // old page.
        const bool on = page->selectedIndex() != 1;
        if (onSwitch) onSwitch(on);
        page->setSelectedIndex(on ? 1 : 0);
      });
}

void ComponentEx::stateBangdingSelected(const std::shared_ptr<ui::Component>& comp, DropHandler onDropOn) {
  if (!comp) return;
  bindDropTarget(comp, comp->getTransition("selected"),
                 [onDropOn = std::move(onDropOn)] { return onDropOn; });
}

void ComponentEx::bindDropTarget(const std::shared_ptr<ui::Component>& comp,
                                 const std::shared_ptr<ui::Transition>& highlight,
                                 std::function<DropHandler()> handler) {
  if (!comp) return;
  std::weak_ptr<ui::Transition> weakHighlight = highlight;
  // Drag-move events repeat, so a highlight already playing is left alone; otherwise each move
  // would restart it.
  comp->onDragMove([weakHighlight](ui::EventContext&) {
    if (auto t = weakHighlight.lock(); t && !t->isPlaying()) t->play(-1, 0);
  });
  comp->onDragEnd([weakHighlight](ui::EventContext&) {
    if (auto t = weakHighlight.lock(); t && t->isPlaying()) t->stop();
  });
  comp->onDrop([handler = std::move(handler)](ui::EventContext& event) {
    const DropHandler onDropOn = handler();
    if (!onDropOn || !event.sender) return;
    auto dropped = event.dataObject();
    onDropOn(dropped ? dropped->name() : std::string(), event.sender->name());
  });
}

}  // namespace levels
