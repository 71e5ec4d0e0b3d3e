// The member table that uigen writes beside a package's classes
// (<Package>/<Package>MemberTable.h), for tests that check every class against
// its package: each class with its creator and its generated members.
#pragma once

#include <memory>
#include <vector>

#include "ui/object.h"

namespace ui {

// A generated member: its name, its declared type and the object it holds.
struct BoundMember {
  const char* name;
  const char* type;
  const void* object;
};

// A generated class: its item, its name (a form's, for a class that a hand-written
// one completes), its CreateInstance, and its members in declaration order (empty
// when the object is not of the class).
struct ClassEntry {
  const char* item;
  const char* className;
  std::shared_ptr<Object> (*create)();
  std::vector<BoundMember> (*members)(const Object&);
};

}  // namespace ui
