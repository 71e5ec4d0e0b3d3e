// Lookups in a loaded package model.
#include "ui/format/package_data.h"

#include <algorithm>

namespace ui {

namespace {

// Linear search that returns the first match, or null. The pointer refers to an element of the
// vector itself, so it goes stale when that vector grows or is destroyed.
template <class T>
const T* findByName(const std::vector<T>& list, std::string_view name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.name == name; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

const ItemData* findItem(const PackageData& package, std::string_view name) {
  return findByName(package.items, name);
}

const ItemData* findItemById(const PackageData& package, std::string_view id) {
  auto it = std::find_if(package.items.begin(), package.items.end(),
                         [&](const ItemData& item) { return item.id == id; });
  return it == package.items.end() ? nullptr : &*it;
}

const ChildData* findChild(const ItemData& item, std::string_view name) {
  return findByName(item.children, name);
}

const ControllerData* findController(const ItemData& item, std::string_view name) {
  return findByName(item.controllers, name);
}

const TransitionData* findTransition(const ItemData& item, std::string_view name) {
  return findByName(item.transitions, name);
}

// Returns a position, not a pointer. Since 0 is the first page, callers have to test for a
// negative result.
int findPage(const ControllerData& controller, std::string_view name) {
  for (std::size_t i = 0; i < controller.pages.size(); ++i) {
    if (controller.pages[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::string itemURL(const PackageData& package, const ItemData& item) {
  return "ui://" + package.id + item.id;
}

}  // namespace ui
