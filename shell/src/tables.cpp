#include "shell/tables.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/fatal_error.h"
#include "engine/json.h"
#include "shell/records.h"

namespace shell {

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
      return "a level number from 1 to 40 in decimal digits without a leading 0";
    case Shape::SceneName:
      return "a scene name with a level key after its first \"_\"";
    case Shape::Boolean:
      return "true or false";
  }
  return "";
}

bool fitsText(const std::string& text, Shape shape) {
  switch (shape) {
    case Shape::Boolean:
      return false;
    case Shape::Key:
      return !text.empty();
    case Shape::LevelNumber:
      return !text.empty() && text.size() <= 2 && text[0] != '0' &&
             std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) &&
             std::stoi(text) <= kLevelCount;
    case Shape::SceneName:
      return !levelKeyOfScene(text).empty();
    case Shape::Text:
      return true;
  }
  return false;
}

bool fits(const engine::OrderedJson& value, Shape shape) {
  if (shape == Shape::Boolean) return value.is_boolean();
  return value.is_string() && fitsText(value.get_ref<const std::string&>(), shape);
}

// Each record's member values in member order (a boolean as "true" or "false"),
// the last occurrence of a member winning as in the document.
using Rows = std::vector<std::vector<std::string>>;

// Whether a table's text is sound, decided while it is read, without building
// the document: a list of one record at least, each with every member in its
// shape (at each of its occurrences). Anything else stops the reading; the
// document is then built to say what is wrong. With `rows`, the members'
// values are kept as they are read.
class SoundTable final : public nlohmann::json_sax<engine::OrderedJson> {
 public:
  SoundTable(std::initializer_list<Member> members, Rows* rows) : members_(members), rows_(rows) {}

  bool sound() const { return finished_ && records_ > 0; }

  bool null() override { return value(nullptr, false); }
  bool boolean(bool truth) override { return value(nullptr, true, truth); }
  bool number_integer(number_integer_t) override { return value(nullptr, false); }
  bool number_unsigned(number_unsigned_t) override { return value(nullptr, false); }
  bool number_float(number_float_t, const string_t&) override { return value(nullptr, false); }
  bool string(string_t& text) override { return value(&text, false); }
  bool binary(binary_t&) override { return false; }
  bool key(string_t& name) override {
    member_ = nullptr;
    for (const Member& m : members_) {
      if (name == m.name) member_ = &m;
    }
    return true;
  }
  bool start_object(std::size_t) override { return open(true); }
  bool end_object() override {
    if (--depth_ == 1 && seen_ != (1u << members_.size()) - 1) return false;
    return true;
  }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override {
    if (--depth_ == 0) finished_ = true;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // The list at depth 1, records at 2, their members' values at 3 and deeper.
  bool open(bool object) {
    ++depth_;
    if (depth_ == 1) return !object;
    if (depth_ == 2) {
      seen_ = 0;
      ++records_;
      if (rows_) rows_->emplace_back(members_.size());
      return object;
    }
    return depth_ > 3 || member_ == nullptr ? depth_ <= engine::kMaxJsonDepth : false;
  }
  // A scalar: a record member's value when at depth 2.
  bool value(const string_t* text, bool isBoolean, bool truth = false) {
    if (depth_ != 2) return depth_ > 2;
    if (member_ == nullptr) return true;
    const bool fitting =
        member_->shape == Shape::Boolean ? isBoolean : text != nullptr && fitsText(*text, member_->shape);
    const auto index = static_cast<std::size_t>(member_ - members_.begin());
    seen_ |= 1u << index;
    if (rows_ && fitting) rows_->back()[index] = text != nullptr ? *text : truth ? "true" : "false";
    return fitting;
  }

  std::initializer_list<Member> members_;
  Rows* rows_;
  int depth_ = 0;
  std::size_t records_ = 0;
  const Member* member_ = nullptr;  // of the key just read
  unsigned seen_ = 0;               // members of the record so far
  bool finished_ = false;
};

bool isSoundTable(const std::string& text, std::initializer_list<Member> members, Rows* rows) {
  SoundTable check(members, rows);
  return engine::OrderedJson::sax_parse(text, &check) && check.sound();
}

// An entry by its number from 1 and, when it has one, its first member `key`.
std::string entryWhere(const std::string& file, std::size_t i, const char* key, const std::string& value) {
  std::string where = file + ": entry " + std::to_string(i + 1);
  if (!value.empty()) where += std::string(" (") + key + " \"" + value + "\")";
  return where;
}

// The resource's text, once every entry has every member in its shape. An
// entry is named by its number from 1 and, when it has one, its first member.
// With `rows`, the records' member values, read in the same pass (none when
// the table could only be judged from its document).
std::string loadTable(const engine::Resources& resources, const std::string& name,
                      std::initializer_list<Member> members, Rows* rows = nullptr) {
  const std::string file = resources.pathOf(name).string();
  std::string text = resources.loadText(name);
  if (isSoundTable(text, members, rows)) return text;
  if (rows) rows->clear();
  const auto table = engine::parseJson(text);
  if (!table) throw engine::FatalError("invalid JSON in " + file);
  if (!table->is_array() || table->empty()) {
    throw engine::FatalError(file + " must be a JSON list of records, with one at least");
  }
  for (std::size_t i = 0; i < table->size(); ++i) {
    const engine::OrderedJson& entry = (*table)[i];
    if (!entry.is_object()) {
      throw engine::FatalError(file + ": entry " + std::to_string(i + 1) + " must be a record, not " +
                               entry.dump());
    }
    const char* key = members.begin()->name;
    const std::string where = entryWhere(file, i, key, engine::textMember(entry, key));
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

// Fails on the first record whose `field` (the member `member`) an earlier record holds already.
template <typename Record>
void checkListedOnce(const std::string& file, const std::vector<Record>& records, const char* member,
                     std::string Record::*field) {
  std::map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string& value = records[i].*field;
    const auto [earlier, added] = first.emplace(value, i);
    if (!added) {
      throw engine::FatalError(entryWhere(file, i, "Index", records[i].Index) + ": " + member + " \"" +
                               value + "\" is listed already, in entry " +
                               std::to_string(earlier->second + 1));
    }
  }
}

// A sound level table lists every level once, each in a scene of its own that the game has.
void checkLevels(const std::string& file, const std::vector<LevelScenes>& levels, const SceneTest& isScene) {
  checkListedOnce(file, levels, "Index", &LevelScenes::Index);
  checkListedOnce(file, levels, "SceneName", &LevelScenes::SceneName);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!isScene(levels[i].SceneName)) {
      throw engine::FatalError(entryWhere(file, i, "Index", levels[i].Index) + ": SceneName \"" +
                               levels[i].SceneName + "\" is no scene of the game");
    }
  }
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string index = std::to_string(level);
    const bool listed = std::any_of(levels.begin(), levels.end(),
                                    [&index](const LevelScenes& entry) { return entry.Index == index; });
    if (!listed) throw engine::FatalError(file + ": level " + index + " is missing");
  }
}

}  // namespace

std::string loadLevelScenesTable(const engine::Resources& resources, const SceneTest& isScene,
                                 std::vector<LevelScenes>* records) {
  Rows rows;
  std::string text = loadTable(
      resources, "LevelScenes",
      {{"Index", Shape::LevelNumber}, {"SceneName", Shape::SceneName}, {"Name", Shape::Text}}, &rows);
  std::vector<LevelScenes> levels;
  if (rows.empty()) levels = parseLevelScenes(text);
  for (auto& row : rows) levels.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
  checkLevels(resources.pathOf("LevelScenes").string(), levels, isScene);
  if (records) *records = std::move(levels);
  return text;
}

std::string loadAchievementsTable(const engine::Resources& resources, std::vector<Achievements>* records) {
  Rows rows;
  std::string text = loadTable(resources, "Achievements",
                               {{"Index", Shape::Key},
                                {"Type", Shape::Text},
                                {"TipURL", Shape::Text},
                                {"Content", Shape::Text},
                                {"isNew", Shape::Boolean}},
                               &rows);
  std::vector<Achievements> achievements;
  if (rows.empty()) achievements = parseAchievements(text);
  for (auto& row : rows) {
    achievements.push_back(
        {std::move(row[0]), std::move(row[1]), std::move(row[2]), std::move(row[3]), row[4] == "true"});
  }
  checkListedOnce(resources.pathOf("Achievements").string(), achievements, "Index", &Achievements::Index);
  if (records) *records = std::move(achievements);
  return text;
}

std::string loadStringTable(const engine::Resources& resources, const std::string& name) {
  return loadTable(resources, name, {{"level", Shape::Key}, {"tip", Shape::Text}});
}

}  // namespace shell
