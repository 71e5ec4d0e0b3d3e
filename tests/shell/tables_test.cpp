// The three text tables are read whole or not at all: every damaged one is a
// fatal error that names its file and the entry at fault.
#include "shell/tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/expect_fatal.h"
#include "engine/resources.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"

using shell::Achievements;
using shell::kLevelCount;
using shell::LevelScenes;
using shell::loadAchievementsTable;
using shell::loadLevelScenesTable;
using shell::loadStringTable;
using shell::parseAchievements;
using shell::parseLevelScenes;

namespace {

namespace fs = std::filesystem;

// The macro has to expand to a string literal, because the compiler joins it with the literal
// beside it into one path.
const fs::path kResources = VELMORA_SOURCE_DIR "/assets/resources";

// The scene names of a level table are checked where the game's scenes are known (tests/app).
bool anyScene(const std::string&) { return true; }

// Picks the loader by table name and returns the text that loader hands back. A name other than
// the two compared here goes to loadStringTable, which is how "textChinese" is read. The copy into
// a std::string makes == compare characters instead of pointers.
std::string loadBy(const char* table, const engine::Resources& resources) {
  const std::string name = table;
  if (name == "LevelScenes") return loadLevelScenesTable(resources, anyScene);
  if (name == "Achievements") return loadAchievementsTable(resources);
  return loadStringTable(resources, name);
}

// A loader returns the text of its file unchanged, so a sound table must come back byte for byte
// equal to the file on disk.
TEST(Tables, TheGamesOwnTablesAreSound) {
  const engine::Resources resources(kResources);
  for (const char* table : {"LevelScenes", "Achievements", "textChinese"}) {
    EXPECT_EQ(loadBy(table, resources),
              testing_support::readBytes(kResources / (std::string(table) + ".json")));
  }
}

// A level table whose first entry is `first` (level 1), followed by plain entries of the other levels.
std::string levelTableStartingWith(const std::string& first) {
  // The loop starts at level 2 because `first` stands for level 1. The result has kLevelCount
  // entries as long as `first` is exactly one record.
  std::string text = "[" + first;
  for (int level = 2; level <= kLevelCount; ++level) {
    const std::string n = std::to_string(level);
    // The comma leads the entry, so none is left over before the closing bracket. For level 2 this
    // adds ,{"Index":"2","SceneName":"Level_2","Name":"L"}.
    text += R"(,{"Index":")" + n + R"(","SceneName":"Level_)" + n + R"(","Name":"L"})";
  }
  return text + "]";
}

// The nested "Index":5 must not be mistaken for the entry's own Index, which has to be a text. The
// extra members stand both before and after the known ones, so the reader has to step over them in
// either place.
TEST(Tables, MembersTheTableDoesNotKnowMayHoldAnything) {
  testing_support::TempDir dir;
  const std::string text = levelTableStartingWith(
      R"({"note":{"deep":[[1,{"Index":5}]]},"Index":"1","SceneName":"Level_a","Name":"A","n":null})");
  dir.write("LevelScenes.json", text);
  EXPECT_EQ(loadLevelScenesTable(engine::Resources(dir.path()), anyScene), text);
}

// Loads `text` as `table` and compares the records read with the check with
// those the parser reads from the text, each written out by `show`.
template <typename Record>
void expectTheParsersRecords(const char* table, const std::string& text,
                             std::string (*load)(const engine::Resources&, std::vector<Record>*),
                             std::vector<Record> (*parse)(std::string_view),
                             std::string (*show)(const Record&)) {
  // A whole level table would swamp the failure message, so its first 80 characters have to
  // identify the case.
  SCOPED_TRACE(text.substr(0, 80));
  testing_support::TempDir dir;
  dir.write(std::string(table) + ".json", text);
  std::vector<Record> records;
  // The text that load returns is ignored here; what counts are the records it stores through the
  // pointer. The argument is passed explicitly because a function pointer carries no default
  // arguments.
  load(engine::Resources(dir.path()), &records);
  // Comparing two lists of strings also catches a lost, extra or reordered record, and a failure
  // prints the fields in readable form.
  std::vector<std::string> read, parsed;
  for (const Record& record : records) read.push_back(show(record));
  for (const Record& record : parse(text)) parsed.push_back(show(record));
  EXPECT_EQ(read, parsed);
}

// The game's tables (with a space added, so that no earlier parse is reused)
// and tables with escapes, members the record does not know and a repeated member.
TEST(Tables, TheRecordsReadWithTheCheckAreTheParsersOwn) {
  // JSON allows white space after the closing bracket, so the added space changes the text but not
  // the records.
  const auto withSpace = [](const char* table) {
    return testing_support::readBytes(kResources / (std::string(table) + ".json")) + " ";
  };
  for (const std::string& text :
       {withSpace("LevelScenes"),
        levelTableStartingWith(
            R"({"Index":"1","SceneName":"Level_a\u0062","Name":"\"A\"","x":[1],"Name":"B"})")}) {
    // Record is named explicitly because a lambda converts to a function pointer but cannot be
    // used to deduce one. The first lambda supplies the scene check that loadLevelScenesTable
    // takes between its other two arguments.
    expectTheParsersRecords<LevelScenes>(
        "LevelScenes", text,
        [](const engine::Resources& resources, std::vector<LevelScenes>* records) {
          return loadLevelScenesTable(resources, anyScene, records);
        },
        &parseLevelScenes, [](const LevelScenes& r) { return r.Index + "|" + r.SceneName + "|" + r.Name; });
  }
  for (const std::string& text :
       {withSpace("Achievements"),
        std::string(
            R"([{"Index":"a_1","Type":"0","TipURL":"u","Content":"\n","isNew":true,"isNew":false}])")}) {
    // loadAchievementsTable needs no wrapper, as its parameters already match `load`. The repeated
    // isNew is shown as new or seen, so a disagreement over which value counts would show up in
    // the comparison.
    expectTheParsersRecords<Achievements>(
        "Achievements", text, &loadAchievementsTable, &parseAchievements, [](const Achievements& r) {
          return r.Index + "|" + r.Type + "|" + r.TipURL + "|" + r.Content + "|" + (r.isNew ? "new" : "seen");
        });
  }
}

// One damaged table with the pieces of text its error must contain. The name doubles as the test's
// name, so it must be unique and made of letters, digits or underscores.
struct BadTable {
  const char* name;
  const char* table;
  const char* text;                  // none: the file is missing
  std::vector<std::string> message;  // fragments after the file's path
};

// GoogleTest finds this function through the type's namespace and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const BadTable& c, std::ostream* os) { *os << c.name; }

class BadTables : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadTables, AreAFatalErrorNamingTheFileAndTheEntry) {
  testing_support::TempDir dir;
  const BadTable& bad = GetParam();
  const fs::path file = dir.path() / (std::string(bad.table) + ".json");
  // With no text nothing is written, so the loader finds an empty directory, as in MissingTable.
  if (bad.text != nullptr) dir.write(file.filename(), bad.text);
  // The full path goes first in the list, so a message that leaves out the file fails whatever the
  // case itself expects.
  std::vector<std::string> fragments{file.string()};
  fragments.insert(fragments.end(), bad.message.begin(), bad.message.end());
  testing_support::expectFatal([&] { loadBy(bad.table, engine::Resources(dir.path())); }, fragments);
}

// Entries are counted from 1, and an entry with a usable key is also named by it: Index in two of
// the tables, level in textChinese. When the key itself is of the wrong type or empty, as in
// NumberForText and AchievementWithoutKey, the position stands alone. Several level tables here
// hold a single entry, and the error expected is still the one about that entry.
const BadTable kBadTables[] = {
    {"Truncated",
     "LevelScenes",
     R"([{"Index":"1","SceneName":"Level_a","Name":"A"},{"Ind)",
     {"invalid JSON"}},
    {"NotAList", "Achievements", R"({"Index":"a_1"})", {"must be a JSON list of records"}},
    {"EmptyList", "textChinese", "[]", {"with one at least"}},
    {"EntryNotARecord",
     "textChinese",
     R"([{"level":"notice","tip":"x"},"notice"])",
     {": entry 2 must be a record, not \"notice\""}},
    {"MissingMember",
     "LevelScenes",
     R"([{"Index":"1","SceneName":"Level_a","Name":"A"},{"Index":"2","Name":"B"}])",
     {": entry 2 (Index \"2\"): SceneName is missing"}},
    {"NumberForText",
     "LevelScenes",
     R"([{"Index":1,"SceneName":"Level_a","Name":"A"}])",
     {": entry 1: Index must be a level number", "not 1"}},
    {"LevelNumberWithALeadingZero",
     "LevelScenes",
     R"([{"Index":"07","SceneName":"Level_a","Name":"A"}])",
     {": entry 1 (Index \"07\"): Index must be a level number from 1 to 40 in decimal digits without a "
      "leading 0"}},
    {"SceneNameWithoutLevelKey",
     "LevelScenes",
     R"([{"Index":"1","SceneName":"Levela","Name":"A"}])",
     {": entry 1 (Index \"1\"): SceneName must be a scene name with a level key after its first \"_\""}},
    {"NameOfTheWrongType",
     "LevelScenes",
     R"([{"Index":"1","SceneName":"Level_a","Name":null}])",
     {"(Index \"1\"): Name must be a text, not null"}},
    {"AchievementWithoutKey",
     "Achievements",
     R"([{"Index":"","Type":"0","TipURL":"ui://x","Content":"c","isNew":false}])",
     {": entry 1: Index must be a text that is not empty"}},
    {"IsNewAsText",
     "Achievements",
     R"([{"Index":"a_1","Type":"1","TipURL":"ui://x","Content":"c","isNew":"false"}])",
     {"(Index \"a_1\"): isNew must be true or false, not \"false\""}},
    {"ContentMissing",
     "Achievements",
     R"([{"Index":"a_1","Type":"1","TipURL":"ui://x","isNew":false}])",
     {"(Index \"a_1\"): Content is missing"}},
    {"TipAsNumber",
     "textChinese",
     R"([{"level":"notice","tip":"x"},{"level":"a_1","tip":3}])",
     {": entry 2 (level \"a_1\"): tip must be a text, not 3"}},
    {"NameAsAList",
     "LevelScenes",
     R"([{"Index":"1","SceneName":"Level_a","Name":["A"]}])",
     {"(Index \"1\"): Name must be a text, not [\"A\"]"}},
    {"TrailingGarbage", "textChinese", R"([{"level":"notice","tip":"x"}] x)", {"invalid JSON"}},
    {"MissingTable", "textChinese", nullptr, {"missing file"}},
};

// The last argument turns a case into its test name, so MissingMember can be picked by name in a
// filter instead of by its position in the array.
INSTANTIATE_TEST_SUITE_P(Cases, BadTables, ::testing::ValuesIn(kBadTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
