// What the generated classes call: creating their item and binding their
// members, both checked against the package. A package that does not match
// the classes (an item missing or of another kind, a page selector, child or
// transition missing, renamed or of another kind) is an engine::FatalError
// naming the item's file, the item, the class and the member.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "ui/component.h"
#include "ui/errors.h"
#include "ui/object.h"

namespace ui {

class Controller;
class Transition;

namespace detail {
// The item `item` of `package`, created; null when the package is not added.
// Throws the FatalError when the package lacks the item or the item's URL is
// not `classURL`.
std::shared_ptr<Object> createItemOfClass(const char* package, const char* item, const char* classURL,
                                          const std::type_info& type);
}  // namespace detail

// CreateInstance of the generated class T: null when the package is not added;
// InvalidCastError when T was not registered for its URL before.
template <class T>
std::shared_ptr<T> createInstance(const char* package, const char* item) {
  return checkedCast<T>(detail::createItemOfClass(package, item, T::URL, typeid(T)));
}

// Binds the members of the object being constructed, by index, checking each
// element's index, name and kind; the object's item must be of the class's kind.
class MemberBinder {
 public:
  explicit MemberBinder(Component& owner);

  std::shared_ptr<Controller> controller(int index, const char* name) const;
  std::shared_ptr<Transition> transition(int index, const char* name) const;
  template <class T>
  std::shared_ptr<T> child(int index, const char* name) const {
    auto object = namedChild(index, name);
    if (auto cast = std::dynamic_pointer_cast<T>(object)) return cast;
    mismatch(name, "child " + std::to_string(index) + " \"" + name + "\" is " + describe(*object) +
                       ", not a " + detail::typeName(typeid(T)));
  }

 private:
  std::shared_ptr<Object> namedChild(int index, const char* name) const;
  static std::string describe(const Object& object);
  [[noreturn]] void mismatch(const char* element, const std::string& what) const;

  Component& owner_;
};

}  // namespace ui
