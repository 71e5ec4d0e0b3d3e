// DragAndDropManager: the drag agent of a level scene, a loader on the root
// that shows the dragged item under one finger and delivers "onDrop" on release.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/drag_drop_agent.h"

namespace levels {

class DragAndDropManager {
 public:
  // Creates the manager (and a fresh agent) on first use after a reset.
  static DragAndDropManager& inst();
  // Cancels a drag in progress, disposes the agent and forgets the manager;
  // run at every scene change.
  static void reset();
  static bool exists();

  // The agent loader; disposed by reset(), which also drops the manager's hold on it.
  const std::shared_ptr<ui::Loader>& dragAgent() const { return _agent->loader(); }
  bool dragging() const { return _agent->isDragging(); }
  const std::any& sourceData() const { return _agent->data(); }

  // `source` is not used; ignored while a drag is in progress.
  void StartDrag(const std::shared_ptr<ui::Object>& source, const std::string& icon, std::any sourceData,
                 int touchPointID);
  void Cancel();

 private:
  DragAndDropManager();
  std::shared_ptr<ui::DragDropAgent> _agent;
};

}  // namespace levels
