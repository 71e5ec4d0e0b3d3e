/*
 * Checks that a package item still fits the C++ class meant for it, and hands that class the
 * elements it refers to. createItemOfClass compares the item's URL with the one the class carries,
 * then lets Packages build the object. A MemberBinder compares the item's kind with its owner's
 * when constructed, and its lookups confirm both index and name before returning an element. A
 * disagreement ends in an engine::FatalError whose text begins with the file and the item
 * concerned.
 */
#include "ui/class_binding.h"

#include <filesystem>

#include "engine/fatal_error.h"
#include "ui/controller.h"
#include "ui/packages.h"
#include "ui/transition.h"

namespace ui {

namespace {

// The words have to equal what the owner's kindName() gives, since the MemberBinder constructor
// compares the two.
const char* kindWord(ItemKind kind) {
  switch (kind) {
    case ItemKind::Component:
      return "Component";
    case ItemKind::Button:
      return "Button";
    case ItemKind::Slider:
      return "Slider";
    case ItemKind::ProgressBar:
      return "ProgressBar";
    case ItemKind::Image:
      return "Image";
  }
  return "?";
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// "<assets>/ui/<package>/<file>: item "<name>"", or the folder when the item is unknown.
std::string itemPlace(const std::string& package, const ItemData* item, const std::string& itemName) {
  const auto folder = std::filesystem::path(Packages::assetsRoot()) / "ui" / package;
  return ((item ? folder / item->file : folder / "package.json").string()) + ": item " + quoted(itemName);
}

// The element named in `what`, found at `index` of `count` by `nameAt`.
template <class NameAt>
std::string elementProblem(const char* kind, int index, int count, const char* name, NameAt nameAt) {
  // The index is tested before nameAt runs, because the getters behind it throw an IndexError of
  // their own for an index past the end. Child 3 of 2 gives "the item has no child 3 (it has 2)".
  if (index >= count) {
    return std::string("the item has no ") + kind + " " + std::to_string(index) + " (it has " +
           std::to_string(count) + ")";
  }
  const std::string actual = nameAt(index);
  // An empty string means that the element matches; the callers test for it with empty().
  if (actual == name) return {};
  return std::string(kind) + " " + std::to_string(index) + " is " + quoted(actual) + ", not " + quoted(name);
}

}  // namespace

namespace detail {

std::shared_ptr<Object> createItemOfClass(const char* package, const char* item, const char* classURL,
                                          const std::type_info& type) {
  const auto [data, found] = Packages::findItem(package, item);
  // Without package data the result is nullptr, not an error. The exceptions below are for a
  // package that is there but does not fit the class.
  if (!data) return nullptr;
  if (!found) {
    throw engine::FatalError(itemPlace(package, nullptr, item) + ": the package has no such item for class " +
                             typeName(type));
  }
  const std::string url = itemURL(*data, *found);
  // url is a std::string, so this compares the text and not the pointers. It comes before
  // createObject, so nothing is built for a class that does not fit.
  if (url != classURL) {
    throw engine::FatalError(itemPlace(package, found, item) + ": its URL " + url + " is not " + classURL +
                             " of class " + typeName(type));
  }
  return Packages::createObject(package, item);
}

}  // namespace detail

MemberBinder::MemberBinder(Component& owner) : owner_(owner) {
  const ItemData* item = Packages::findItem(owner.packageName(), owner.itemName()).second;
  // An item that cannot be found passes here, since there is no kind to compare with.
  if (item && kindWord(item->kind) != owner.kindName()) {
    throw engine::FatalError(itemPlace(owner.packageName(), item, owner.itemName()) + " is a " +
                             kindWord(item->kind) + ", class " + detail::typeName(typeid(owner)) + " a " +
                             owner.kindName());
  }
}

std::shared_ptr<Controller> MemberBinder::controller(int index, const char* name) const {
  const std::string problem = elementProblem("page selector", index, owner_.numControllers(), name,
                                             [&](int i) { return owner_.getControllerAt(i)->name(); });
  // mismatch always throws, so the getter below runs only once index and name have both been
  // confirmed. transition and namedChild work the same way.
  if (!problem.empty()) mismatch(name, problem);
  return owner_.getControllerAt(index);
}

std::shared_ptr<Transition> MemberBinder::transition(int index, const char* name) const {
  const std::string problem = elementProblem("transition", index, owner_.numTransitions(), name,
                                             [&](int i) { return owner_.getTransitionAt(i)->name(); });
  if (!problem.empty()) mismatch(name, problem);
  return owner_.getTransitionAt(index);
}

std::shared_ptr<Object> MemberBinder::namedChild(int index, const char* name) const {
  const std::string problem = elementProblem("child", index, owner_.numChildren(), name,
                                             [&](int i) { return owner_.getChildAt(i)->name(); });
  if (!problem.empty()) mismatch(name, problem);
  return owner_.getChildAt(index);
}

std::string MemberBinder::describe(const Object& object) {
  // typeid looks through the reference to the object's actual class, so a loader made from an item
  // "icon" reads as a ui::Loader (item "icon").
  const std::string kind = detail::typeName(typeid(object));
  return object.itemName().empty() ? "a " + kind : "a " + kind + " (item " + quoted(object.itemName()) + ")";
}

void MemberBinder::mismatch(const char* element, const std::string& what) const {
  // The item is looked up again only to name its file; if it is unknown, itemPlace points to
  // package.json.
  const ItemData* item = Packages::findItem(owner_.packageName(), owner_.itemName()).second;
  throw engine::FatalError(itemPlace(owner_.packageName(), item, owner_.itemName()) +
                           " does not match class " + detail::typeName(typeid(owner_)) + ": member m_" +
                           element + ": " + what);
}

}  // namespace ui
