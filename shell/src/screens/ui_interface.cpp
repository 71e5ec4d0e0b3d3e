/*
 * Places dialogs over the whole root and takes them down again, either directly or from a button's
 * click.
 */
#include "shell/screens/ui_interface.h"

#include "ui/root.h"

namespace shell {

void placeDialog(const std::shared_ptr<ui::Component>& dialog) {
  if (!dialog) return;
  ui::Root& root = ui::Root::instance();
  dialog->setSize(root.width(), root.height());
  dialog->setX((root.width() - dialog->width()) * 0.5f);
  root.addChild(dialog);
}

void closeDialog(const std::shared_ptr<ui::Object>& dialog) {
  if (!dialog) return;
  dialog->removeFromParent();
  dialog->dispose();
}

void closeOnClick(const std::shared_ptr<ui::Object>& button, const std::shared_ptr<ui::Object>& dialog) {
  if (!button) return;
  // A weak reference, so the button doesn't keep the dialog alive; closeDialog() ignores one
  // already gone.
  button->onClick([weakDialog = weakRef(dialog)](ui::EventContext&) { closeDialog(weakDialog.lock()); });
}

}  // namespace shell
