// Placement and closing of the shell's screens and dialogs on the root.
#pragma once

#include <memory>

#include "ui/component.h"
#include "ui/object.h"

namespace shell {

// Dialog placement: the root's width and height, x centred, added to the root
// (no home, no relation; y as designed).
void placeDialog(const std::shared_ptr<ui::Component>& dialog);
// Takes the object off its parent and disposes it; nothing for null.
void closeDialog(const std::shared_ptr<ui::Object>& dialog);
// A click on `button` closes `dialog`; neither is kept alive by the listener.
void closeOnClick(const std::shared_ptr<ui::Object>& button, const std::shared_ptr<ui::Object>& dialog);

// A weak reference, for listeners and sequences that must not keep objects alive.
template <class T>
std::weak_ptr<T> weakRef(const std::shared_ptr<T>& object) {
  return object;
}

}  // namespace shell
