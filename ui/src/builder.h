// Turns package items into live objects, in the toolkit's creation order.
#pragma once

#include <memory>

#include "ui/format/package_data.h"

namespace ui {
class Object;
class Component;
}  // namespace ui

namespace ui::detail {

struct Builder {
  // `asChild`: the element settings when the item is built as a child of another item.
  static std::shared_ptr<Object> buildItem(const PackageData& package, const ItemData& item,
                                           const ChildData* asChild);

 private:
  static std::shared_ptr<Object> buildChild(const PackageData& package, const ChildData& child);
  static void buildComponent(Component& component, const PackageData& package, const ItemData& item);
  static void applyElement(Object& object, const ChildData& child);
  static void linkChildren(Component& component, const ItemData& item);
  static void addRelations(Object& object, Component* holder, const std::vector<RelationData>& relations);
  static void setupKind(Object& object, const ItemData& item, const ChildData* asChild);
};

}  // namespace ui::detail
