// ui::Controller, a page selector of a component: named pages, the selected
// page, a page-changed event, and the page-dependent settings of children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/events.h"
#include "ui/format/package_data.h"

namespace ui {

class Component;

class Controller : public std::enable_shared_from_this<Controller> {
 public:
  explicit Controller(ControllerData data = {});

  const std::string& name() const { return data_.name; }
  int pageCount() const { return static_cast<int>(data_.pages.size()); }
  std::vector<std::string> pageNames() const;
  // Empty for a bad index.
  std::string pageName(int index) const;
  int pageIndex(const std::string& name) const;  // -1 when missing

  int selectedIndex() const { return selected_; }
  int previousIndex() const { return previous_; }
  std::string selectedPage() const { return pageName(selected_); }
  // Applies the children's page settings (tweened where the package says so,
  // unless `tween` is false or gear tweens are off) and fires "onChanged".
  // Selecting the current page, a bad index or an unknown name does nothing.
  void setSelectedIndex(int index, bool tween = true);
  void setSelectedPage(const std::string& name, bool tween = true);

  // Page-changed listeners; the context's sender is the owner, its data this controller.
  int onChanged(Listener listener) { return listeners_.add(events::kChanged, std::move(listener)); }
  int onChanged(const std::string& key, Listener listener) {
    return listeners_.add(events::kChanged, key, std::move(listener));
  }
  void removeChangedListener(int id) { listeners_.remove(events::kChanged, id); }
  void removeChangedListener(const std::string& key) { listeners_.remove(events::kChanged, key); }
  void removeChangedListeners() { listeners_.clear(events::kChanged); }
  bool hasChangedListeners() const { return listeners_.has(events::kChanged); }

  // The component holding it (null when detached or after the owner's dispose).
  Component* owner() const { return owner_; }

  // Global switch: with tweens off, page settings apply at once.
  static void setGearTweensEnabled(bool enabled);
  static bool gearTweensEnabled();

 private:
  friend class Component;
  ControllerData data_;
  int selected_ = 0;
  int previous_ = -1;
  Component* owner_ = nullptr;
  EventListeners listeners_;
};

}  // namespace ui
