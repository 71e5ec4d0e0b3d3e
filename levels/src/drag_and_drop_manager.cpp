/*
 * Holds one drag agent for whoever starts a drag, created on the first inst() call and thrown away
 * by reset(). After a reset the next inst() builds a new manager with a new agent, so listeners
 * put on the old agent have to be attached again.
 */
#include "levels/drag_and_drop_manager.h"

#include "ui/root.h"

namespace levels {

namespace {

DragAndDropManager*& current() {
  static DragAndDropManager* manager = nullptr;
  return manager;
}

}  // namespace

DragAndDropManager::DragAndDropManager() : _agent(ui::DragDropAgent::create()) {
  _agent->loader()->setName("DragAndDropManager");
}

DragAndDropManager& DragAndDropManager::inst() {
  if (!current()) current() = new DragAndDropManager();
  return *current();
}

bool DragAndDropManager::exists() { return current() != nullptr; }

void DragAndDropManager::reset() {
  DragAndDropManager* manager = current();
  if (!manager) return;
  // Cleared before Cancel, so exists() already answers false while the old manager is being taken
  // down.
  current() = nullptr;
  manager->Cancel();
  manager->_agent->dispose();
  delete manager;
}

void DragAndDropManager::StartDrag(const std::shared_ptr<ui::Object>&, const std::string& icon,
                                   std::any sourceData, int touchPointID) {
  _agent->startDrag(icon, std::move(sourceData), touchPointID);
}

void DragAndDropManager::Cancel() { _agent->cancel(); }

}  // namespace levels
