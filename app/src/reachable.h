// What a finger can reach on the root now: shown, touchable objects whose
// centre is on screen and hits them (or something inside them) first.
#pragma once

#include <memory>
#include <vector>

#include "ui/ui.h"

namespace app {

struct Reachable {
  // Buttons, objects with click listeners and entries of lists with item clicks.
  std::vector<std::shared_ptr<ui::Object>> taps;
  // Objects with drop listeners.
  std::vector<std::shared_ptr<ui::Object>> drops;
};

Reachable findReachable(ui::Root& root);

// Whether `object` reaches its centre: a hit there lands on it or inside it.
bool reachableAtCentre(ui::Root& root, const ui::Object& object);

// Whether `object` is `ancestor` or lies inside it.
bool isInside(const ui::Object& object, const ui::Object& ancestor);

}  // namespace app
