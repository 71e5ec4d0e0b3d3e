/*
 * Shows one modal wait pane above the rest of the interface and closes it on request or after a
 * timeout.
 */
#include "shell/loading_canvas_controller.h"

#include "engine/engine.h"
#include "shell/singleton.h"
#include "ui/ui.h"

namespace shell {

void LoadingCanvasController::awake() { claimPersistentInstance(instance, *this); }

void LoadingCanvasController::onDestroy() { releasePersistentInstance(instance, *this); }

void LoadingCanvasController::showLoading() {
  // hideLoading disposes the pane but keeps the pointer, so the isDisposed test is what makes the
  // next call build a new one.
  if (!_modalWaitPane || _modalWaitPane->isDisposed()) {
    _modalWaitPane = ui::Packages::createObjectFromURL("ui://nttwkbgrrz1yto");
    if (auto pane = std::dynamic_pointer_cast<ui::Component>(_modalWaitPane)) {
      pane->setSortingOrder(2147483647);  // above every other child of the root
      pane->ShowUI();
    }
  }
  // Closes the pane even if no caller hides it, for example when a requested video gets no answer.
  engine::Sequence sequence;
  sequence.appendInterval(3).appendCallback([] {
    if (instance) instance->hideLoading();
  });
  engine().playSequence(std::move(sequence));
}

void LoadingCanvasController::hideLoading() {
  if (!_modalWaitPane) return;
  _modalWaitPane->removeFromParent();
  _modalWaitPane->dispose();
}

}  // namespace shell
