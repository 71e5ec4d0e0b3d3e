/*
 * Drags an icon that carries data across the Root and offers the data to what lies under the touch
 * at the end. startDrag puts the loader on the Root and ties it to the touch; its drag-end event
 * leads to dragEnded, which sends kDrop to the nearest listening object. The loader having a
 * parent is the sign that a drag is running.
 */
#include "ui/drag_drop_agent.h"

#include <limits>

#include "ui/root.h"

namespace ui {

std::shared_ptr<DragDropAgent> DragDropAgent::create() {
  auto agent = std::make_shared<DragDropAgent>(Token{});
  // The agent owns the loader, so a shared pointer in the loader's listener would form a cycle and
  // neither would be freed.
  std::weak_ptr<DragDropAgent> weak = agent;
  agent->loader_->onDragEnd([weak](EventContext& context) {
    if (auto self = weak.lock()) self->dragEnded(context);
  });
  return agent;
}

DragDropAgent::DragDropAgent(Token) : loader_(std::make_shared<Loader>()) {
  loader_->setName("DragDropAgent");
  loader_->setHomeRoot(true);
  // Hit tests pass over the icon and find the object beneath it.
  loader_->setTouchable(false);
  loader_->setDraggable(true);
  loader_->setSize(100, 100);
  loader_->setPivot(0.5f, 0.5f, true);
  loader_->setAlign(HAlign::Center, VAlign::Middle);
  loader_->setSortingOrder(std::numeric_limits<int>::max());
}

DragDropAgent::~DragDropAgent() = default;

bool DragDropAgent::isDragging() const { return loader_->parent() != nullptr; }

bool DragDropAgent::startDrag(const std::string& iconUrl, std::any data, int touchId) {
  if (isDragging() || loader_->isDisposed()) return false;
  data_ = std::move(data);
  loader_->setUrl(iconUrl);
  Root& root = Root::instance();
  root.addChild(loader_);
  const Point at = root.touchPosition(touchId);
  loader_->setPosition(at.x, at.y);
  loader_->startDrag(touchId);
  return true;
}

void DragDropAgent::cancel() {
  if (!isDragging()) return;
  loader_->stopDrag();
  loader_->removeFromParent();
  loader_->setUrl({});
  data_.reset();
}

void DragDropAgent::dragEnded(EventContext&) {
  if (!isDragging()) return;
  loader_->removeFromParent();
  loader_->setUrl({});
  // Emptied before the drop is sent, so a drop listener can start the next drag with new data.
  std::any data = std::move(data_);
  data_.reset();
  // Climbs from the touched object through its containers and stops at the first one that listens
  // for drops; if none does, the data is discarded.
  for (Object* o = Root::instance().touchTarget().get(); o; o = o->container()) {
    if (o->hasListeners(events::kDrop)) {
      auto target = o->shared_from_this();
      target->requestFocus();
      EventContext drop;
      drop.type = events::kDrop;
      drop.data = std::move(data);
      drop.touchId = -1;
      drop.inputPosition = Root::instance().touchPosition();
      target->dispatchEvent(drop);
      return;
    }
  }
}

void DragDropAgent::dispose() {
  cancel();
  loader_->dispose();
}

}  // namespace ui
