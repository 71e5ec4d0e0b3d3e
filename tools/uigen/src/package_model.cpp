// What the generated classes need of a package, from the toolkit's model of it:
// one class per item that has one, its members typed by kind or by class.
#include <algorithm>
#include <set>
#include <stdexcept>

#include "ui/format/package_loader.h"
#include "uigen/generator.h"

namespace uigen {

namespace {

// Turns a loaded package into the model that the generator writes from. readPackageModel loads the
// package and checks the namespace and headers, then ModelBuilder makes one ClassModel for each
// item with a generated class and sorts them by URL. Problems found after loading go through fail,
// which throws ModelError from any depth; readPackageModel catches it and returns nullopt with the
// message, so callers see no ModelError.
class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& message) {
  throw ModelError(where + ": " + message);
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

bool isIdentifier(const std::string& name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  // Explicit ASCII ranges keep the answer independent of the locale and reject accented letters.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string kindType(ui::ItemKind kind) {
  switch (kind) {
    case ui::ItemKind::Button:
      return "ui::Button";
    case ui::ItemKind::Slider:
      return "ui::Slider";
    case ui::ItemKind::ProgressBar:
      return "ui::ProgressBar";
    case ui::ItemKind::Image:
      return "ui::Image";
    // Leaves the switch for the shared return below. Without a default case, compilers can warn
    // when a new kind is not handled.
    case ui::ItemKind::Component:
      break;
  }
  return "ui::Component";
}

std::string childKindType(ui::ChildKind kind) {
  switch (kind) {
    case ui::ChildKind::Image:
      return "ui::Image";
    case ui::ChildKind::Graph:
      return "ui::Graph";
    case ui::ChildKind::Text:
      return "ui::TextField";
    case ui::ChildKind::Loader:
      return "ui::Loader";
    case ui::ChildKind::List:
      return "ui::List";
    case ui::ChildKind::Group:
      return "ui::Group";
    case ui::ChildKind::MovieClip:
      return "ui::MovieClip";
    case ui::ChildKind::Component:
      break;
  }
  return "ui::Component";
}

class ModelBuilder {
 public:
  // Keeps references to the directory, package and completions, so all three must outlive the
  // builder; only the name space is taken over.
  ModelBuilder(const std::filesystem::path& dir, const ui::PackageData& package, std::string nameSpace,
               const Completions& completions)
      : dir_(dir), package_(package), completions_(completions) {
    model_.name = package.name;
    model_.id = package.id;
    model_.nameSpace = std::move(nameSpace);
  }

  PackageModel build() {
    // Checked before any class is built, so a completion naming an unknown item is reported
    // instead of being silently ignored.
    for (const auto& [item, header] : completions_) {
      const ui::ItemData* completed = ui::findItem(package_, item);
      if (!completed || !ui::hasGeneratedClass(*completed))
        fail((dir_ / "package.json").string(),
             "no exported component item " + inQuotes(item) + " to complete");
    }
    for (const ui::ItemData& item : package_.items) {
      if (ui::hasGeneratedClass(item)) model_.classes.push_back(buildClass(item));
    }
    // Makes the class order depend on the URLs alone, not on the order of items in the package.
    std::sort(model_.classes.begin(), model_.classes.end(),
              [](const ClassModel& a, const ClassModel& b) { return a.url < b.url; });
    std::set<std::string> names;
    // All names are gathered first, since a form may clash with a class anywhere in the list:
    // completing item Screen generates UI_ScreenForm, which an item called ScreenForm would also
    // claim.
    for (const ClassModel& model : model_.classes) names.insert(model.className);
    for (const ClassModel& model : model_.classes) {
      if (model.generatedName != model.className && names.contains(model.generatedName))
        fail(where(*ui::findItem(package_, model.itemName)),
             "its form " + model.generatedName + " is a class already");
    }
    // Empties the builder, so build can be called only once. The explicit move is needed because a
    // data member is not moved implicitly on return.
    return std::move(model_);
  }

 private:
  std::string where(const ui::ItemData& item) const {
    return (dir_ / item.file).string() + ": item " + inQuotes(item.name);
  }

  std::string generatedName(const ui::ItemData& item) const {
    return "UI_" + item.name + (completions_.contains(item.name) ? "Form" : "");
  }

  // Finds the most specific C++ type for a child: a generated class if its item has one, else the
  // toolkit class for its kind. As a side effect it records each generated class once in
  // model.childClasses.
  std::string childType(const ui::ChildData& child, ClassModel& model) const {
    if (child.kind != ui::ChildKind::Component) return childKindType(child.kind);
    const ui::ItemData* target = child.item.empty() ? nullptr : ui::findItem(package_, child.item);
    if (!target) return kindType(child.itemKind);  // an item of another package
    // An item of this package without a generated class is typed by the item's own kind, not by
    // the kind stored on the child.
    if (!ui::hasGeneratedClass(*target)) return kindType(target->kind);
    const std::string name = generatedName(*target);
    if (std::find(model.childClasses.begin(), model.childClasses.end(), name) == model.childClasses.end())
      model.childClasses.push_back(name);
    // Returns the generated name, so a child whose item is completed by hand is typed as the Form
    // class.
    return model_.nameSpace + "::" + name;
  }

  ClassModel buildClass(const ui::ItemData& item) const {
    ClassModel model;
    model.itemName = item.name;
    model.itemId = item.id;
    model.className = "UI_" + item.name;
    model.generatedName = generatedName(item);
    if (auto completion = completions_.find(item.name); completion != completions_.end())
      model.completedIn = completion->second;
    model.url = ui::itemURL(package_, item);
    model.base = kindType(item.kind);
    // One set serves controllers, children and transitions, because all become members of the same
    // class: a controller and a child both named state would each be m_state.
    std::set<std::string> members;
    auto add = [&](std::vector<Member>& group, const std::string& element, std::size_t index,
                   const std::string& what, const std::string& type) {
      if (!members.insert(element).second) {
        fail(where(item) + ": " + what + " " + std::to_string(index) + " " + inQuotes(element),
             "a second element named " + inQuotes(element));
      }
      group.push_back({"m_" + element, type, static_cast<int>(index)});
    };
    for (std::size_t i = 0; i < item.controllers.size(); ++i) {
      add(model.controllers, item.controllers[i].name, i, "controller", "ui::Controller");
    }
    for (std::size_t i = 0; i < item.children.size(); ++i) {
      const ui::ChildData& child = item.children[i];
      // The index counts all children, including those that get no member: if child 0 is skipped
      // and child 1 is the title, the title keeps index 1.
      if (child.member) add(model.children, child.name, i, "child", childType(child, model));
    }
    for (std::size_t i = 0; i < item.transitions.size(); ++i) {
      add(model.transitions, item.transitions[i].name, i, "transition", "ui::Transition");
    }
    // Sorted so that reordering children in the package does not reorder this list.
    std::sort(model.childClasses.begin(), model.childClasses.end());
    return model;
  }

  const std::filesystem::path& dir_;
  const ui::PackageData& package_;
  const Completions& completions_;
  PackageModel model_;
};

}  // namespace

std::optional<PackageModel> readPackageModel(const std::filesystem::path& packageDir,
                                             const std::string& nameSpace, const Completions& completions,
                                             std::string* error) {
  const std::optional<ui::PackageData> package = ui::loadPackage(packageDir, error);
  // The loader was given `error` directly, so there is no message to add here.
  if (!package) return std::nullopt;
  try {
    const std::string space = nameSpace.empty() ? package->name : nameSpace;
    if (!isIdentifier(space))
      fail(packageDir.string(), "namespace " + inQuotes(space) + " is not a valid C++ identifier");
    // runCommandLine already rejects an empty header; this covers callers that fill the
    // completions themselves.
    for (const auto& [item, header] : completions) {
      if (header.empty())
        fail(packageDir.string(), "the class completing " + inQuotes(item) + " needs a header");
    }
    return ModelBuilder(packageDir, *package, space, completions).build();
  } catch (const ModelError& failure) {
    // `error` may be null, in which case only the nullopt reports the failure.
    if (error) *error = failure.what();
  }
  return std::nullopt;
}

}  // namespace uigen
