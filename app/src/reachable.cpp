/*
 * Finds what a finger could tap or drop on now by walking the tree below the root and asking the
 * root's hit test at the centre of each candidate. A hidden or untouchable object ends the walk
 * for its whole branch. Results come in tree order, a parent before its children.
 */
#include "reachable.h"

#include "app/selector.h"

namespace app {

namespace {

bool onScreen(const ui::Root& root, ui::Point at) {
  return at.x >= 0 && at.y >= 0 && at.x <= root.width() && at.y <= root.height();
}

void collect(ui::Root& root, const std::shared_ptr<ui::Object>& object, bool listEntry, Reachable& into) {
  if (!object->isShown() || !object->touchable()) return;  // nothing under it takes a touch
  const bool tappable =
      listEntry || dynamic_cast<ui::Button*>(object.get()) || object->hasListeners(ui::events::kClick);
  const bool droppable = object->hasListeners(ui::events::kDrop);
  if ((tappable || droppable) && reachableAtCentre(root, *object)) {
    if (tappable) into.taps.push_back(object);
    if (droppable) into.drops.push_back(object);
  }
  // Goes on even if the object's own centre is covered, as a child elsewhere in it may still be
  // reachable.
  auto* component = dynamic_cast<ui::Component*>(object.get());
  if (!component) return;
  // Holds for direct children only: what lies deeper in an entry must be tappable by itself.
  const bool entries = dynamic_cast<ui::List*>(component) && component->hasListeners(ui::events::kClickItem);
  for (const auto& child : component->children()) collect(root, child, entries, into);
}

}  // namespace

Reachable findReachable(ui::Root& root) {
  Reachable reachable;
  for (const auto& child : root.children()) collect(root, child, false, reachable);
  return reachable;
}

bool reachableAtCentre(ui::Root& root, const ui::Object& object) {
  const ui::Point centre = centreOnRoot(object);
  if (!onScreen(root, centre)) return false;
  auto hit = root.hitTest(centre);
  // The hit may be a part of the object, such as the label on a button, so anything inside it
  // counts.
  return hit && isInside(*hit, object);
}

bool isInside(const ui::Object& object, const ui::Object& ancestor) {
  for (const ui::Object* node = &object; node; node = node->container()) {
    if (node == &ancestor) return true;
  }
  return false;
}

}  // namespace app
