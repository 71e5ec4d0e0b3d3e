// Reads what the generated classes need from a package: items, their page
// selectors, children (kind or item reference) and transitions.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "uigen/generator.h"

namespace uigen {

namespace {

using Json = nlohmann::ordered_json;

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
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool isValidId(const std::string& id) {
  if (id.size() < 4 || id.size() > 12) return false;
  return std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

Json readJson(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path.string(), "cannot read the file");
  std::ostringstream text;
  text << in.rdbuf();
  Json json = Json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) fail(path.string(), "not valid JSON");
  if (!json.is_object()) fail(path.string(), "expected an object");
  return json;
}

std::string textField(const Json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) fail(where, std::string("missing text ") + inQuotes(key));
  return it->get<std::string>();
}

const Json& listField(const Json& object, const char* key, const std::string& where) {
  static const Json empty = Json::array();
  auto it = object.find(key);
  if (it == object.end()) return empty;
  if (!it->is_array()) fail(where, inQuotes(key) + " must be a list");
  return *it;
}

// What the generator needs of one child.
struct ChildRef {
  std::string name;
  std::string kind;  // as written, may be empty
  std::string item;  // as written, may be empty
  bool member = true;
};

struct ItemInfo {
  std::string file;
  std::string id;
  std::string name;
  std::string kind;
  bool exported = false;
  std::vector<std::string> controllers;
  std::vector<ChildRef> children;
  std::vector<std::string> transitions;
};

std::vector<std::string> names(const Json& list, const std::string& where, const char* what) {
  std::vector<std::string> result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string at = where + ": " + what + " " + std::to_string(i);
    if (!list[i].is_object()) fail(at, "expected an object");
    result.push_back(textField(list[i], "name", at));
  }
  return result;
}

ItemInfo readItem(const std::filesystem::path& path, const std::string& listedName) {
  Json json = readJson(path);
  ItemInfo item;
  item.file = path.string();
  std::string where = item.file + ": item " + inQuotes(listedName);
  item.name = textField(json, "name", where);
  if (item.name != listedName) fail(where, "name " + inQuotes(item.name) + " differs from the file name");
  if (!isIdentifier(item.name)) fail(where, "name is not a valid C++ identifier");
  item.id = textField(json, "id", where);
  if (!isValidId(item.id)) fail(where, "bad id " + inQuotes(item.id));
  item.kind = textField(json, "kind", where);
  if (auto it = json.find("exported"); it != json.end()) {
    if (!it->is_boolean()) fail(where, "\"exported\" must be true or false");
    item.exported = it->get<bool>();
  }
  item.controllers = names(listField(json, "controllers", where), where, "controller");
  item.transitions = names(listField(json, "transitions", where), where, "transition");
  const Json& children = listField(json, "children", where);
  for (std::size_t i = 0; i < children.size(); ++i) {
    std::string at = where + ": child " + std::to_string(i);
    if (!children[i].is_object()) fail(at, "expected an object");
    ChildRef child;
    child.name = textField(children[i], "name", at);
    if (children[i].contains("kind")) child.kind = textField(children[i], "kind", at);
    if (children[i].contains("item")) child.item = textField(children[i], "item", at);
    if (auto it = children[i].find("member"); it != children[i].end()) {
      if (!it->is_boolean()) fail(at + " " + inQuotes(child.name), "\"member\" must be true or false");
      child.member = it->get<bool>();
    }
    item.children.push_back(child);
  }
  return item;
}

const std::map<std::string, std::string>& kindTypes() {
  static const std::map<std::string, std::string> types = {
      {"image", "ui::Image"},    {"graph", "ui::Graph"}, {"text", "ui::TextField"}, {"loader", "ui::Loader"},
      {"list", "ui::List"},      {"group", "ui::Group"}, {"movieclip", "ui::MovieClip"},
      {"component", "ui::Component"}, {"button", "ui::Button"}, {"slider", "ui::Slider"},
      {"progressBar", "ui::ProgressBar"}};
  return types;
}

bool isClassKind(const std::string& kind) {
  return kind == "component" || kind == "button" || kind == "slider" || kind == "progressBar";
}

class ModelBuilder {
 public:
  ModelBuilder(std::string name, std::string id, std::string nameSpace, std::vector<ItemInfo> items)
      : items_(std::move(items)) {
    model_.name = std::move(name);
    model_.id = std::move(id);
    model_.nameSpace = std::move(nameSpace);
  }

  PackageModel build(const std::filesystem::path& membersDir) {
    std::map<std::string, std::string> ids;
    for (const ItemInfo& item : items_) {
      std::string where = item.file + ": item " + inQuotes(item.name);
      if (!kindTypes().contains(item.kind) || !(isClassKind(item.kind) || item.kind == "image")) {
        fail(where, "unknown kind " + inQuotes(item.kind));
      }
      if (auto [it, added] = ids.emplace(item.id, item.name); !added) {
        fail(where, "id " + inQuotes(item.id) + " is also the id of item " + inQuotes(it->second));
      }
    }
    for (const ItemInfo& item : items_) {
      if (item.exported && isClassKind(item.kind)) model_.classes.push_back(buildClass(item, membersDir));
    }
    std::sort(model_.classes.begin(), model_.classes.end(),
              [](const ClassModel& a, const ClassModel& b) { return a.url < b.url; });
    checkNoCycles();
    return std::move(model_);
  }

 private:
  const ItemInfo* find(const std::string& reference) const {
    std::string prefix = "ui://" + model_.id;
    bool byURL = reference.starts_with(prefix);
    std::string key = byURL ? reference.substr(prefix.size()) : reference;
    for (const ItemInfo& item : items_) {
      if ((byURL ? item.id : item.name) == key) return &item;
    }
    return nullptr;
  }

  std::string childType(const ChildRef& child, const std::string& where, ClassModel& model) const {
    if (child.item.empty()) {
      if (child.kind.empty()) fail(where, "needs a \"kind\" or an \"item\"");
      if (child.kind == "component") fail(where, "a component child needs an \"item\"");
      if (isClassKind(child.kind) || !kindTypes().contains(child.kind)) fail(where, "unknown kind " + inQuotes(child.kind));
      return kindTypes().at(child.kind);
    }
    if (child.item.starts_with("ui://") && !child.item.starts_with("ui://" + model_.id)) {
      return child.kind == "image" ? "ui::Image" : "ui::Component";  // an item of another package
    }
    const ItemInfo* target = find(child.item);
    if (!target) fail(where, "no item " + inQuotes(child.item) + " in package " + inQuotes(model_.name));
    if (target->exported && isClassKind(target->kind)) {
      std::string className = "UI_" + target->name;
      if (std::find(model.childClasses.begin(), model.childClasses.end(), className) == model.childClasses.end()) {
        model.childClasses.push_back(className);
      }
      return model_.nameSpace + "::" + className;
    }
    return kindTypes().at(target->kind);
  }

  ClassModel buildClass(const ItemInfo& item, const std::filesystem::path& membersDir) const {
    ClassModel model;
    model.itemName = item.name;
    model.itemId = item.id;
    model.className = "UI_" + item.name;
    model.url = "ui://" + model_.id + item.id;
    model.base = kindTypes().at(item.kind);
    std::string where = item.file + ": item " + inQuotes(item.name);
    std::set<std::string> members;
    auto add = [&](std::vector<Member>& group, const std::string& element, std::size_t index, const std::string& what,
                   const std::string& type) {
      std::string at = where + ": " + what + " " + std::to_string(index) + " " + inQuotes(element);
      if (!isIdentifier(element)) fail(at, "name is not a valid C++ identifier");
      if (!members.insert(element).second) fail(at, "a second element named " + inQuotes(element));
      group.push_back({"m_" + element, type, static_cast<int>(index)});
    };
    for (std::size_t i = 0; i < item.controllers.size(); ++i) {
      add(model.controllers, item.controllers[i], i, "controller", "ui::Controller");
    }
    for (std::size_t i = 0; i < item.children.size(); ++i) {
      const ChildRef& child = item.children[i];
      if (!child.member) continue;  // stays unbound
      std::string at = where + ": child " + std::to_string(i) + " " + inQuotes(child.name);
      add(model.children, child.name, i, "child", childType(child, at, model));
    }
    for (std::size_t i = 0; i < item.transitions.size(); ++i) {
      add(model.transitions, item.transitions[i], i, "transition", "ui::Transition");
    }
    std::sort(model.childClasses.begin(), model.childClasses.end());
    if (!membersDir.empty()) {
      model.hasMembersFile = std::filesystem::exists(membersDir / model_.name / (model.className + ".members.h"));
    }
    return model;
  }

  // Generated headers include the headers of their children's classes.
  void checkNoCycles() const {
    std::map<std::string, const ClassModel*> byName;
    for (const ClassModel& model : model_.classes) byName[model.className] = &model;
    std::map<std::string, int> state;  // 1 open, 2 done
    std::function<void(const ClassModel&)> visit = [&](const ClassModel& model) {
      state[model.className] = 1;
      for (const std::string& used : model.childClasses) {
        if (state[used] == 1) fail(find(model.itemName)->file, "items hold each other: " + model.className + ", " + used);
        if (state[used] == 0) visit(*byName.at(used));
      }
      state[model.className] = 2;
    };
    for (const ClassModel& model : model_.classes) {
      if (state[model.className] == 0) visit(model);
    }
  }

  std::vector<ItemInfo> items_;
  PackageModel model_;
};

}  // namespace

std::optional<PackageModel> readPackageModel(const std::filesystem::path& packageDir, const std::string& nameSpace,
                                             const std::filesystem::path& membersDir, std::string* error) {
  try {
    std::filesystem::path packageFile = packageDir / "package.json";
    Json json = readJson(packageFile);
    std::string where = packageFile.string();
    std::string name = textField(json, "name", where);
    if (!isIdentifier(name)) fail(where, "package name " + inQuotes(name) + " is not a valid C++ identifier");
    std::string id = textField(json, "id", where);
    if (!isValidId(id)) fail(where, "bad package id " + inQuotes(id));
    std::string space = nameSpace.empty() ? name : nameSpace;
    if (!isIdentifier(space)) fail(where, "namespace " + inQuotes(space) + " is not a valid C++ identifier");
    std::vector<ItemInfo> items;
    std::set<std::string> listed;
    for (const Json& entry : listField(json, "items", where)) {
      if (!entry.is_string()) fail(where, "\"items\" must list item names");
      std::string itemName = entry.get<std::string>();
      if (!listed.insert(itemName).second) fail(where, "item " + inQuotes(itemName) + " listed twice");
      items.push_back(readItem(packageDir / (itemName + ".json"), itemName));
    }
    return ModelBuilder(name, id, space, std::move(items)).build(membersDir);
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
  }
  return std::nullopt;
}

}  // namespace uigen
