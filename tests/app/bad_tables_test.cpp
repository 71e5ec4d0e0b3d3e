// A damaged text table, or one that names what the game lacks, stops both
// programs at start-up: status 1 and one message naming the file and the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "child_process.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = VELMORA_SOURCE_DIR "/assets";

using Json = nlohmann::ordered_json;

// One damaged table: which file, how its new text is made, and the exact message expected.
struct BadTable {
  const char* name;
  const char* table;
  // The table comes by value, so an edit works on its own copy.
  std::function<std::string(Json)> text;  // the file, made from the game's own table
  const char* message;                    // after the file's path
};

void PrintTo(const BadTable& c, std::ostream* os) { *os << c.name; }

// The game's table with `edit` made to it.
std::function<std::string(Json)> edited(std::function<void(Json&)> edit) {
  // `edit` is captured by value because the returned function is called long after edited() has
  // ended.
  return [edit](Json table) {
    edit(table);
    return table.dump();
  };
}

std::function<std::string(Json)> replaced(const char* text) {
  // Only the pointer is kept, so `text` must outlive the cases, as a string literal does. The
  // game's own table is ignored.
  return [text](const Json&) { return std::string(text); };
}

class BadTableAtStart : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadTableAtStart, EndsTheDriverWithStatusOneNamingTheFileAndEntry) {
  testing_support::TempDir dir;
  const fs::path assets = dir.path() / "assets";
  fs::create_directories(assets / "resources");
  // These are only read, so links do. The tables below are copied, because writing the broken one
  // through a link would change the real assets.
  for (const char* shared : {"ui", "sounds", "settings.json"})
    fs::create_symlink(kAssets / shared, assets / shared);
  for (const auto& table : fs::directory_iterator(kAssets / "resources"))
    fs::copy_file(table.path(), assets / "resources" / table.path().filename());
  const fs::path broken = assets / "resources" / (std::string(GetParam().table) + ".json");
  // The copy is read and parsed in full before writeBytes replaces it.
  testing_support::writeBytes(broken, GetParam().text(Json::parse(testing_support::readBytes(broken))));

  // If the table were accepted, quit would end the driver and the status check would fail, with no
  // wait for a time limit.
  const fs::path script = dir.write("script", "wait 3\nquit\n");
  testing_support::ChildProcess child(
      testing_support::programPath("velmora-drive"),
      {"--assets", assets.string(), "--data-dir", (dir.path() / "data").string(), script.string()},
      dir.path() / "errors");
  // Emptying the pipe first keeps the child from blocking on a full one while exitCode waits for
  // it.
  child.readAll();
  EXPECT_EQ(child.exitCode(), 1);
  // The whole error output is compared, so an extra line fails too. The first case expects the
  // path of LevelScenes.json followed by: entry 1 (Index "1"): Name is missing.
  EXPECT_EQ(testing_support::readBytes(dir.path() / "errors"),
            "velmora-drive: " + broken.string() + GetParam().message + "\n");
}

// Messages count entries from 1, the edits from 0: t[2] is entry 3. Appending t[6] to the 40
// levels makes entry 41 with Index "7", which clashes with entry 7. Erasing from begin() + 1 keeps
// level 1 only, so level 2 is the first one missing and there is no entry to name.
// 18446744073709551657 is 2^64 + 41, too large for 64 bits, and must be quoted in full, not as a
// wrapped number.
const BadTable kBadTables[] = {
    {"LevelWithoutName", "LevelScenes", replaced(R"([{"Index":"1","SceneName":"Level_zhaokouzhao"}])"),
     R"(: entry 1 (Index "1"): Name is missing)"},
    {"CaptionAsNumber", "Achievements",
     replaced(R"([{"Index":"zhaokouzhao_1","Type":"1","TipURL":"ui://x","Content":7,"isNew":false}])"),
     R"(: entry 1 (Index "zhaokouzhao_1"): Content must be a text, not 7)"},
    {"TipNotARecord", "textChinese", replaced(R"([{"level":"notice","tip":"提示"},["notice"]])"),
     R"(: entry 2 must be a record, not ["notice"])"},
    {"SceneThatIsNoScene", "LevelScenes", edited([](Json& t) { t[2]["SceneName"] = "Level_nowhere"; }),
     R"(: entry 3 (Index "3"): SceneName "Level_nowhere" is no scene of the game)"},
    {"LevelListedTwice", "LevelScenes", edited([](Json& t) { t.push_back(t[6]); }),
     R"(: entry 41 (Index "7"): Index "7" is listed already, in entry 7)"},
    {"SceneListedTwice", "LevelScenes", edited([](Json& t) { t[7]["SceneName"] = t[6]["SceneName"]; }),
     R"(: entry 8 (Index "8"): SceneName "Level_guanqia07" is listed already, in entry 7)"},
    {"OnlyLevelOne", "LevelScenes", edited([](Json& t) { t.erase(t.begin() + 1, t.end()); }),
     ": level 2 is missing"},
    {"IndexBeyond64Bits", "LevelScenes", edited([](Json& t) { t[39]["Index"] = "18446744073709551657"; }),
     R"(: entry 40 (Index "18446744073709551657"): Index must be a level number from 1 to 40 )"
     R"(in decimal digits without a leading 0, not "18446744073709551657")"},
    {"AchievementListedTwice", "Achievements", edited([](Json& t) { t.push_back(t[0]); }),
     R"(: entry 83 (Index "zhaokouzhao_1"): Index "zhaokouzhao_1" is listed already, in entry 1)"},
};

// These names go to gtest unchanged, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BadTableAtStart, ::testing::ValuesIn(kBadTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
