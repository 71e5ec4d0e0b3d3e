// A damaged text table stops both programs at start-up: status 1 and one
// message naming the file and the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "child_process.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = VELMORA_SOURCE_DIR "/assets";

struct BadTable {
  const char* table;
  const char* text;
  const char* message;  // after the file's path
};

void PrintTo(const BadTable& c, std::ostream* os) { *os << c.table; }

class BadTableAtStart : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadTableAtStart, EndsTheDriverWithStatusOneNamingTheFileAndEntry) {
  testing_support::TempDir dir;
  const fs::path assets = dir.path() / "assets";
  fs::create_directories(assets / "resources");
  for (const char* shared : {"ui", "sounds", "settings.json"})
    fs::create_symlink(kAssets / shared, assets / shared);
  for (const auto& table : fs::directory_iterator(kAssets / "resources"))
    fs::copy_file(table.path(), assets / "resources" / table.path().filename());
  const fs::path broken = assets / "resources" / (std::string(GetParam().table) + ".json");
  testing_support::writeBytes(broken, GetParam().text);

  const fs::path script = dir.write("script", "wait 3\nquit\n");
  testing_support::ChildProcess child(
      testing_support::programPath("velmora-drive"),
      {"--assets", assets.string(), "--data-dir", (dir.path() / "data").string(), script.string()},
      dir.path() / "errors");
  child.readAll();
  EXPECT_EQ(child.exitCode(), 1);
  EXPECT_EQ(testing_support::readBytes(dir.path() / "errors"),
            "velmora-drive: " + broken.string() + GetParam().message + "\n");
}

const BadTable kBadTables[] = {
    {"LevelScenes", R"([{"Index":"1","SceneName":"Level_zhaokouzhao"}])",
     R"(: entry 1 (Index "1"): Name is missing)"},
    {"Achievements", R"([{"Index":"zhaokouzhao_1","Type":"1","TipURL":"ui://x","Content":7,"isNew":false}])",
     R"(: entry 1 (Index "zhaokouzhao_1"): Content must be a text, not 7)"},
    {"textChinese", R"([{"level":"notice","tip":"提示"},["notice"]])",
     R"(: entry 2 must be a record, not ["notice"])"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadTableAtStart, ::testing::ValuesIn(kBadTables),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
