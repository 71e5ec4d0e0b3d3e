// ComponentEx: the bindings level scripts make on UI components: a stateful
// click, a two-state switch and a drop target with its hover highlight.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/component.h"
#include "ui/events.h"
#include "ui/object.h"
#include "ui/transition.h"

namespace levels {

class ComponentEx : public ui::Component {
 public:
  // (dropped element name, target element name).
  using DropHandler = std::function<void(std::string, std::string)>;
  using SwitchHandler = std::function<void(bool)>;

  ComponentEx() = delete;

  // Adds one more click listener running `onClicked`.
  static void stateBangdingClicked(const std::shared_ptr<ui::Object>& comp, ui::Listener onClicked);
  // A click toggles page 0/1 of the page selector "c1" and reports the new state.
  static void stateBangdingSwitched(const std::shared_ptr<ui::Component>& comp, SwitchHandler onSwitch);
  // Makes `comp` a drop target; `onDropOn` is captured now. Hover plays the
  // transition "selected" endlessly, drag end stops it, a drop runs the handler.
  static void stateBangdingSelected(const std::shared_ptr<ui::Component>& comp, DropHandler onDropOn);
  // The same listeners, with the handler read from `handler` at each drop.
  static void bindDropTarget(const std::shared_ptr<ui::Component>& comp,
                             const std::shared_ptr<ui::Transition>& highlight,
                             std::function<DropHandler()> handler);
};

}  // namespace levels
