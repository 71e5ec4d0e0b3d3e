// ui::DragDropAgent: a loader on the root that shows a dragged item under one
// finger, carries the drag's data and delivers "onDrop" on release.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/loader.h"

namespace ui {

// The agent loader is not touchable (the object under it stays hittable),
// draggable, 100 x 100 with its centre as anchor, content centred, and kept
// above every other child of the root. Its first "onDragEnd" listener is the
// agent's own: it takes the loader off the root and dispatches "onDrop" to
// the first object, from the root's touch target up, that listens to
// "onDrop", with the drag's data. Listeners added later run after it.
class DragDropAgent : public std::enable_shared_from_this<DragDropAgent> {
 public:
  static std::shared_ptr<DragDropAgent> create();
  ~DragDropAgent();

  const std::shared_ptr<Loader>& loader() const { return loader_; }
  // Shows `iconUrl` at touch `touchId` and follows it. False (nothing done)
  // while a drag is in progress.
  bool startDrag(const std::string& iconUrl, std::any data, int touchId);
  // Stops a drag in progress without any drop; nothing otherwise.
  void cancel();
  bool isDragging() const;
  const std::any& data() const { return data_; }
  // Disposes the loader; the agent is unusable afterwards.
  void dispose();

 private:
  struct Token {};

 public:
  explicit DragDropAgent(Token);

 private:
  void dragEnded(EventContext& context);
  std::shared_ptr<Loader> loader_;
  std::any data_;
};

}  // namespace ui
