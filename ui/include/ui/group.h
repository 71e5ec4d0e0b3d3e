// ui::Group: a named set of siblings; hiding the group hides its members.
// A group draws nothing and takes no touches.
#pragma once

#include "ui/object.h"

namespace ui {

class Group : public Object {
 public:
  Group() : Object(DrawKind::Group) {}
  std::string kindName() const override { return "Group"; }
};

}  // namespace ui
