// Finding UI objects by path from the root: "/"-separated steps, each a
// child's name, "#item" (package item name), "[N]" (N-th child) or "**" (any
// number of levels). The first match in depth-first order, topmost child
// first, wins.
#pragma once

#include <memory>
#include <string>

#include "ui/ui.h"

namespace app {

std::shared_ptr<ui::Object> findBySelector(const ui::Component& from, const std::string& selector);

// Lines of the object tree under `object`: two spaces per depth, the name or
// "-", "#item", the kind, "hidden", root position and size, pages, texts.
std::string describeTree(const ui::Object& object, int depth = 0);

// Whether the object and every container up to the root are shown.
bool shownOnRoot(const ui::Object& object);
// The object's centre in root coordinates.
ui::Point centreOnRoot(const ui::Object& object);

}  // namespace app
