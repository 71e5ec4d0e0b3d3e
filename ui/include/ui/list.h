// ui::List: a component whose children are entries laid out in a column, a
// row or a flow; entries are made from the list's default item (as their
// registered class) and a tap on an entry, or on anything inside it, fires
// "onClickItem" with the entry as data.
#pragma once

#include <memory>
#include <string>

#include "ui/component.h"

namespace ui {

class List : public Component {
 public:
  std::string kindName() const override { return "List"; }

  const std::string& defaultItem() const { return settings_.defaultItem; }
  void setDefaultItem(std::string url) { settings_.defaultItem = std::move(url); }
  const ListData& settings() const { return settings_; }
  void setSettings(ListData settings);

  int numItems() const { return numChildren(); }
  // Adds default entries or removes (and disposes) entries from the end.
  void setNumItems(int count);
  std::shared_ptr<Object> itemAt(int index) const { return getChildAt(index); }
  // A new entry of `url` (default item when empty) added at the end; null when
  // the item cannot be made.
  std::shared_ptr<Object> addItemFromPool(const std::string& url = {});
  void addItem(const std::shared_ptr<Object>& entry) { addChild(entry); }
  // Removes the entry at `index` and disposes it; later entries move up.
  void removeItemAt(int index);
  // Places the entries now (also done after every change).
  void layout();

  int selectedIndex() const;
  int onClickItem(Listener l) { return addEventListener(events::kClickItem, std::move(l)); }

 protected:
  void handleChildClick(Object& child, EventContext& context) override;
  void onChildrenChanged() override;
  void onSizeChanged(float dw, float dh) override;

 private:
  ListData settings_;
  std::weak_ptr<Object> selected_;
  bool layingOut_ = false;
};

}  // namespace ui
