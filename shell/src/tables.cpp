#include "shell/tables.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/fatal_error.h"
#include "engine/json.h"
#include "shell/records.h"

namespace {

enum class Shape { Text, Key, LevelNumber, SceneName, Boolean };

struct Member {
  const char* name;
  Shape shape;
};

const char* describe(Shape shape) {
  switch (shape) {
    case Shape::Text:
      return "a text";
    case Shape::Key:
      return "a text that is not empty";
    case Shape::LevelNumber:
      return "a level number in decimal digits without a leading 0";
    case Shape::SceneName:
      return "a scene name with a level key after its first \"_\"";
    case Shape::Boolean:
      return "true or false";
  }
  return "";
}

bool fits(const engine::OrderedJson& value, Shape shape) {
  if (shape == Shape::Boolean) return value.is_boolean();
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  switch (shape) {
    case Shape::Key:
      return !text.empty();
    case Shape::LevelNumber:
      return !text.empty() && text[0] != '0' &&
             std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    case Shape::SceneName:
      return !levelKeyOfScene(text).empty();
    default:
      return true;
  }
}

// The resource's text, once every entry has every member in its shape. An
// entry is named by its number from 1 and, when it has one, its first member.
std::string loadTable(const engine::Resources& resources, const std::string& name,
                      std::initializer_list<Member> members) {
  const std::string file = resources.pathOf(name).string();
  std::string text = resources.loadText(name);
  const auto table = engine::parseJson(text);
  if (!table) throw engine::FatalError("invalid JSON in " + file);
  if (!table->is_array() || table->empty()) {
    throw engine::FatalError(file + " must be a JSON list of records, with one at least");
  }
  for (std::size_t i = 0; i < table->size(); ++i) {
    const engine::OrderedJson& entry = (*table)[i];
    std::string where = file + ": entry " + std::to_string(i + 1);
    if (!entry.is_object()) throw engine::FatalError(where + " must be a record, not " + entry.dump());
    const std::string key = engine::textMember(entry, members.begin()->name);
    if (!key.empty()) where += std::string(" (") + members.begin()->name + " \"" + key + "\")";
    for (const Member& member : members) {
      auto it = entry.find(member.name);
      if (it == entry.end()) throw engine::FatalError(where + ": " + member.name + " is missing");
      if (!fits(*it, member.shape)) {
        throw engine::FatalError(where + ": " + member.name + " must be " + describe(member.shape) +
                                 ", not " + it->dump());
      }
    }
  }
  return text;
}

}  // namespace

std::string loadLevelScenesTable(const engine::Resources& resources) {
  return loadTable(resources, "LevelScenes",
                   {{"Index", Shape::LevelNumber}, {"SceneName", Shape::SceneName}, {"Name", Shape::Text}});
}

std::string loadAchievementsTable(const engine::Resources& resources) {
  return loadTable(resources, "Achievements",
                   {{"Index", Shape::Key},
                    {"Type", Shape::Text},
                    {"TipURL", Shape::Text},
                    {"Content", Shape::Text},
                    {"isNew", Shape::Boolean}});
}

std::string loadStringTable(const engine::Resources& resources, const std::string& name) {
  return loadTable(resources, name, {{"level", Shape::Key}, {"tip", Shape::Text}});
}
