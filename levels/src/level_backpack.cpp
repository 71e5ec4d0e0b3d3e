// LevelController: the backpack: pick-up, drag start, hover, drop and return.
#include <algorithm>
#include <limits>
#include <vector>

#include "UIVelmora/UI_UILevel.h"
#include "levels/const_value_manager.h"
#include "levels/drag_and_drop_manager.h"
#include "levels/level_controller.h"
#include "shell/game_controller.h"
#include "shell/log.h"
#include "shell/sound_controller.h"
#include "ui/packages.h"
#include "ui/root.h"

namespace levels {

using shell::GameController;
using shell::Log;
using shell::soundController;

namespace {

constexpr int kTopmost = std::numeric_limits<int>::max();

// The position that puts `object`'s top-left corner at `topLeft` (both in its parent's space).
ui::Point positionForTopLeft(const ui::Object& object, ui::Point topLeft) {
  // The difference between position and corner is the pivot's offset. With x 100 and corner 80 the
  // offset is 20, so a wanted corner at 300 gives x 320.
  const ui::Point corner = object.topLeft();
  return {topLeft.x + object.x() - corner.x, topLeft.y + object.y() - corner.y};
}

void setTopLeft(ui::Object& object, ui::Point topLeft) {
  const ui::Point at = positionForTopLeft(object, topLeft);
  object.setPosition(at.x, at.y);
}

// The selected page of each page selector of `object`, in index order.
std::vector<int> pagesOf(const ui::Object& object) {
  std::vector<int> pages;
  if (const auto* component = dynamic_cast<const ui::Component*>(&object)) {
    for (int i = 0; i < component->numControllers(); ++i) {
      pages.push_back(component->getControllerAt(i)->selectedIndex());
    }
  }
  return pages;
}

// Selects `pages` (as pagesOf gives them) on `object` at once, without tweens.
void showPages(ui::Object& object, const std::vector<int>& pages) {
  auto* component = dynamic_cast<ui::Component*>(&object);
  if (!component) return;
  // The shorter of the two counts bounds the loop, so selectors beyond the recorded pages keep the
  // page they have.
  const int count = std::min(component->numControllers(), static_cast<int>(pages.size()));
  for (int i = 0; i < count; ++i) component->getControllerAt(i)->setSelectedIndex(pages[i], false);
}

// The first object from `from` up that listens for "onDrop".
std::shared_ptr<ui::Object> dropTargetFrom(ui::Object* from) {
  for (ui::Object* o = from; o; o = o->container()) {
    if (o->hasListeners(ui::events::kDrop)) return o->shared_from_this();
  }
  return nullptr;
}

}  // namespace

LevelController::CopyOf LevelController::copyOf(const ui::Object& object) {
  return {packageOf(object), object.itemName(), pagesOf(object)};
}

// Needs a held item: clickItem2Data is dereferenced unchecked, and createAReturnObj tests it
// before calling.
LevelController::CopyOf LevelController::copyOfHeldItem() {
  const ConstValueManager& held = ConstValueManager::inst();
  return {packageOf(*held.clickItem2Data), held.clickItem2DataTypeString, pagesOf(*held.clickItem2Data)};
}

std::shared_ptr<ui::Object> LevelController::createCopy(const CopyOf& copy) {
  auto object = ui::Packages::createObject(copy.package, copy.item);
  if (object) showPages(*object, copy.pages);
  return object;
}

// Puts a copy into the backpack but keeps it invisible, because flyToEntry shows it when the
// flying icon lands. The layout call comes first so that the entry's corner is already its real
// slot when the flight's target is worked out.
std::shared_ptr<ui::Object> LevelController::addEntry(const CopyOf& copy, const std::string& name) {
  auto entry = createCopy(copy);
  if (!entry) return nullptr;
  entry->setName(name);
  entry->setDraggable(true);
  m_UI->m_BackPack->addItem(entry);
  m_UI->m_BackPack->layout();
  const float sx = entry->scaleX(), sy = entry->scaleY();
  entry->setVisible(false);
  entry->onDragStart([alive = aliveToken(), this, sx, sy](ui::EventContext& event) {
    if (alive.expired()) return;
    // Cancels the entry's own drag; onEntryDragStart starts the agent's drag in its place.
    event.preventDefault();
    onEntryDragStart(event, sx, sy);
  });
  return entry;
}

std::shared_ptr<ui::Object> LevelController::addIcon(const CopyOf& copy, ui::Point at, bool centred) {
  auto icon = createCopy(copy);
  if (!icon) return nullptr;
  icon->setSortingOrder(kTopmost);
  ui::Root::instance().addChild(icon);
  // Turns a centre into a corner: an 80 by 60 icon centred on (200, 150) gets its corner at (160,
  // 120).
  if (centred) at = {at.x - icon->width() * 0.5f, at.y - icon->height() * 0.5f};
  setTopLeft(*icon, at);
  // Listed so that leaving the level in mid-flight also removes the icon.
  levelObjects_.push_back(icon);
  return icon;
}

// Moves the icon from where it stands to the entry's slot, then swaps the two: the entry appears
// and the icon is disposed. The slot is converted to root space because the icon is a child of the
// root while the entry lies in the backpack list.
void LevelController::flyToEntry(const std::shared_ptr<ui::Object>& icon,
                                 const std::shared_ptr<ui::Object>& entry, std::function<void()> landed) {
  if (!icon || !entry) return;
  const ui::Point slot = m_UI->m_BackPack->localToRoot(entry->topLeft());
  const ui::Point to = positionForTopLeft(*icon, slot);
  icon->tweenMove(to.x, to.y, kFlightSeconds,
                  [weakIcon = std::weak_ptr<ui::Object>(icon), weakEntry = std::weak_ptr<ui::Object>(entry),
                   landed = guarded(std::move(landed))] {
                    if (auto e = weakEntry.lock()) e->setVisible(true);
                    if (auto i = weakIcon.lock()) i->dispose();
                    landed();
                  });
}

std::string LevelController::packageOf(const ui::Object& object) {
  const std::string name = object.qualifiedClassName();
  // "UIVelmora.UI_UILevel" gives "UIVelmora"; a name without a dot is returned whole.
  return name.substr(0, name.find('.'));
}

void LevelController::onClickedCanPickedUp(ui::EventContext& event) {
  auto prop = event.sender;
  if (!prop || !m_UI) return;
  // Tested before anything is changed, so with a full backpack the prop stays in the room.
  if (m_UI->m_BackPack->numItems() >= kBackPackSize) {
    if (GameController::inst) GameController::inst->showMessage("notice", "ItemsMoreThanFour");
    return;
  }
  Log::Info("onClicked" + prop->name());
  if (soundController::instance) soundController::instance->PlayingSound("itemClicked");
  const CopyOf copy = copyOf(*prop);
  auto entry = addEntry(copy, prop->name());
  // The prop's corner is in its parent's space and the icon lives on the root, so it is converted.
  // This has to happen while the prop is still in place, hence the dispose at the very end.
  const ui::Point from = prop->parent() ? prop->parent()->localToRoot(prop->topLeft()) : prop->topLeft();
  flyToEntry(addIcon(copy, from, false), entry, {});
  attachAgentHandlers();
  prop->dispose();
}

// Adds the move and end handlers once per agent. Without the comparison each pick-up and each drag
// would add another pair, and one drop would then be handled several times. A new agent after a
// reset differs from the remembered one and gets its own handlers.
void LevelController::attachAgentHandlers() {
  const auto& agent = DragAndDropManager::inst().dragAgent();
  if (agentWithHandlers_.lock() == agent) return;
  agentWithHandlers_ = agent;
  agent->onDragMove(bind(&LevelController::onAgentDragMove));
  agent->onDragEnd(bind(&LevelController::onAgentDragEnd));
}

// Takes the entry out of the backpack and lets the agent carry its picture. The item's pages,
// class and names are recorded before the entry is disposed, because a drop that comes to nothing
// rebuilds the item from the held data.
void LevelController::onEntryDragStart(ui::EventContext& event, float scaleX, float scaleY) {
  auto entry = event.sender;
  if (!entry) return;
  DragAndDropManager& manager = DragAndDropManager::inst();
  attachAgentHandlers();
  manager.StartDrag(entry, entry->itemURL(), std::any(entry), event.touchId);
  const auto& agent = manager.dragAgent();
  if (agent->content()) showPages(*agent->content(), pagesOf(*entry));
  // The agent gets the inverse of the entry's scale: an entry scaled to 0.5 gives an agent scaled
  // to 2.
  agent->setScale(1 / scaleX, 1 / scaleY);
  m_UI->m_BackPack->removeChild(*entry);
  ConstValueManager& held = ConstValueManager::inst();
  held.clickItem2Data = entry;
  held.clickItem2DataTypeString = entry->itemName();
  held.clickItem2DataNameString = entry->name();
  entry->dispose();
  interactionsAtDrag_ = interactions_;
}

void LevelController::onAgentDragMove(ui::EventContext&) {
  // Renewed on every move, so that onAgentDragEnd counts just the interactions started after the
  // last move.
  interactionsAtDrag_ = interactions_;
  auto target = dropTargetFrom(ui::Root::instance().touchTarget().get());
  if (!target) {
    // Off all targets, each remembered one is told the drag has ended, which stops its highlight.
    // The list itself is kept until the drop.
    for (const auto& last : m_lastObjs) last->dispatchEvent(ui::events::kDragEnd);
    return;
  }
  target->requestFocus();
  target->dispatchEvent(ui::events::kDragMove);
  // A target is remembered once, however many moves cross it.
  for (const auto& last : m_lastObjs) {
    if (last == target) return;
  }
  m_lastObjs.push_back(target);
}

void LevelController::onAgentDragEnd(ui::EventContext& event) {
  // The end is handled for every drag, also while the guard of an earlier one
  // is set; only an interaction started by this drop consumes the item.
  bDragEndFlag = true;
  // If the count was 7 at the last move and the drop's handler started a playback, it is now 8 and
  // the item is used up. If it is still 7, nothing reacted and the item goes back.
  const bool interacted = isObj1AndObj2HaveEvent && interactions_ != interactionsAtDrag_;
  auto walk = ui::Root::instance().touchTarget();
  for (ui::Object* o = walk.get(); o; o = o->container()) {
    // A copy is walked, so a handler that changes m_lastObjs cannot upset the loop.
    const auto remembered = m_lastObjs;
    for (const auto& last : remembered) last->dispatchEvent(ui::events::kDragEnd);
    std::erase_if(m_lastObjs, [o](const std::shared_ptr<ui::Object>& last) { return last.get() == o; });
    // Objects that take drops are passed over. The first one up the chain that does not decides:
    // after an interaction the item stays gone, otherwise the loop ends and the item returns to
    // the backpack.
    if (o->hasListeners(ui::events::kDrop)) continue;
    o->requestFocus();
    if (interacted) return;
    break;
  }
  createAReturnObj(event);
}

void LevelController::createAReturnObj(ui::EventContext& event) {
  auto agent = event.sender;
  const ConstValueManager& held = ConstValueManager::inst();
  if (!agent || !held.clickItem2Data) return;
  const CopyOf copy = copyOfHeldItem();
  // The agent is a child of the root, its position its centre.
  auto icon = addIcon(copy, {agent->x(), agent->y()}, true);
  returnHeldItem(icon, copy, held.clickItem2DataNameString);
}

void LevelController::returnHeldItem(const std::shared_ptr<ui::Object>& icon, const CopyOf& copy,
                                     const std::string& name) {
  // The fresh entry gets the old name, since drop handlers tell items apart by name. The drag-end
  // flag falls when the icon lands.
  flyToEntry(icon, addEntry(copy, name), [this] { bDragEndFlag = false; });
}

}  // namespace levels
