/*
 * Holds a list of pages with one selected. setSelectedIndex first records the new page, then has
 * the owning component apply the gears tied to this controller, and last tells the listeners, who
 * thus find the objects already updated or their tweens started.
 */
#include "ui/controller.h"

#include "ui/component.h"

namespace ui {

namespace {
bool gGearTweens = true;
}

void Controller::setGearTweensEnabled(bool enabled) { gGearTweens = enabled; }
bool Controller::gearTweensEnabled() { return gGearTweens; }

Controller::Controller(ControllerData data) : data_(std::move(data)) {
  // There is at least one page from here on, so index 0 is valid. A stored selection of 5 among
  // three pages falls back to 0.
  if (data_.pages.empty()) data_.pages.push_back({"0", "0"});
  selected_ = data_.selected >= 0 && data_.selected < pageCount() ? data_.selected : 0;
}

std::vector<std::string> Controller::pageNames() const {
  std::vector<std::string> names;
  for (const auto& page : data_.pages) names.push_back(page.name);
  return names;
}

std::string Controller::pageName(int index) const {
  if (index < 0 || index >= pageCount()) return {};
  return data_.pages[static_cast<std::size_t>(index)].name;
}

int Controller::pageIndex(const std::string& name) const {
  for (int i = 0; i < pageCount(); ++i) {
    if (data_.pages[static_cast<std::size_t>(i)].name == name) return i;
  }
  return -1;
}

void Controller::setSelectedIndex(int index, bool tween) {
  if (index < 0 || index >= pageCount() || index == selected_) return;
  if (owner_ && owner_->isDisposed()) return;
  // Keeps the controller alive while gears and listeners run; it must therefore be owned by a
  // shared_ptr.
  auto keep = shared_from_this();
  previous_ = selected_;
  selected_ = index;
  if (owner_) owner_->applyController(*this, tween && gGearTweens);
  EventContext context;
  context.type = events::kChanged;
  if (owner_) context.sender = owner_->weak_from_this().lock();
  context.initiator = context.sender;
  context.data = keep;
  listeners_.dispatch(events::kChanged, context);
}

void Controller::setSelectedPage(const std::string& name, bool tween) {
  // An unknown name gives -1, which setSelectedIndex ignores.
  setSelectedIndex(pageIndex(name), tween);
}

}  // namespace ui
