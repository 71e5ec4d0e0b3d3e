// Per-object data that most objects never need: page settings (gears),
// relations, relation dependents, the running move tween and the group link.
#pragma once

#include <memory>
#include <vector>

#include "ui/format/package_data.h"
#include "ui/object.h"

namespace ui {
class Controller;
}

namespace ui::detail {

struct Gear {
  std::weak_ptr<Controller> controller;
  GearData data;
  GearValue own;  // the object's value on pages the gear does not list
  int tween = 0;  // running ticker step
  bool shown = true;
};

struct Relation {
  RelationTarget kind = RelationTarget::Parent;
  std::weak_ptr<Object> target;  // Root or Sibling targets
  std::vector<RelationType> types;
};

struct ObjectExtras {
  std::vector<Gear> gears;
  std::vector<Relation> relations;
  std::vector<std::weak_ptr<Object>> dependents;  // objects with a relation to this one
  int moveTween = 0;
  std::weak_ptr<Group> group;

  static ObjectExtras& of(Object& object) { return object.extras(); }
  static void setGearVisible(Object& object, bool shown) { object.gearVisible_ = shown; }
};

// Captures the object's current values for the gear's type.
GearValue currentGearValue(const Object& object, GearType type);
// Applies the gear for the controller's selected page.
void applyGear(Object& object, Gear& gear, bool tween);

}  // namespace ui::detail
