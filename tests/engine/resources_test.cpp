/*
 * Checks the lookup of JSON resources by bare name: "Achievements" stands for Achievements.json in
 * the directory given to the constructor. Loading text and parsing JSON are tested apart, because
 * a file can be readable and still not parse. Failed loads must be fatal and name the file or the
 * refused name, while asking whether a resource exists just answers false.
 */
#include "engine/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "expect_fatal.h"
#include "temp_dir.h"

namespace engine {
namespace {

using testing_support::expectFatal;
using testing_support::TempDir;

class ResourcesTest : public ::testing::Test {
 protected:
  TempDir dir_;
  // Must stay below dir_: members are initialised in the order they are declared, and this one
  // takes its path from dir_.
  Resources resources_{dir_.path()};
};

TEST_F(ResourcesTest, LoadsTextAndJsonByName) {
  dir_.write("Achievements.json", R"({"list": [{"id": 1, "name": "洗手"}]})");
  EXPECT_TRUE(resources_.has("Achievements"));
  EXPECT_EQ(resources_.loadText("Achievements"), R"({"list": [{"id": 1, "name": "洗手"}]})");
  OrderedJson json = resources_.loadJson("Achievements");
  EXPECT_EQ(json["list"][0]["name"].get<std::string>(), "洗手");
}

TEST_F(ResourcesTest, EmptyFileIsEmptyTextButInvalidJson) {
  const std::filesystem::path file = dir_.write("Empty.json", "");
  EXPECT_EQ(resources_.loadText("Empty"), "");
  expectFatal([&] { resources_.loadJson("Empty"); }, {file.string()});
}

TEST_F(ResourcesTest, MissingResourceNamesFullPath) {
  EXPECT_FALSE(resources_.has("LevelScenes"));
  const std::string path = (dir_.path() / "LevelScenes.json").string();
  expectFatal([&] { resources_.loadText("LevelScenes"); }, {path});
  expectFatal([&] { resources_.loadJson("LevelScenes"); }, {path});
}

TEST_F(ResourcesTest, UnreadableResourceNamesFullPath) {
  // A directory where the file should be cannot be read as text.
  std::filesystem::create_directory(dir_.path() / "textChinese.json");
  // The path exists here, so a bare existence check would wrongly answer true.
  EXPECT_FALSE(resources_.has("textChinese"));
  expectFatal([&] { resources_.loadText("textChinese"); }, {(dir_.path() / "textChinese.json").string()});
}

TEST_F(ResourcesTest, InvalidJsonNamesFile) {
  // The array is closed by a brace. The text still loads, and the fault shows up only when it is
  // parsed.
  const std::filesystem::path file = dir_.write("Broken.json", R"({"a": [1, 2})");
  EXPECT_TRUE(resources_.has("Broken"));
  EXPECT_NO_THROW(resources_.loadText("Broken"));
  expectFatal([&] { resources_.loadJson("Broken"); }, {file.string()});
}

TEST_F(ResourcesTest, NamesThatCouldEscapeAreRefused) {
  // A real file outside the directory that an escaping name would reach.
  std::filesystem::create_directory(dir_.path() / "inner");
  // "../outside" plus ".json", taken from inner, would land on this file, so a missing check would
  // show up as a successful load.
  dir_.write("outside.json", "{}");
  Resources inner(dir_.path() / "inner");
  // "x..y" has no separator and could not leave the directory, yet it is refused too: two dots
  // anywhere in a name are enough. The backslash is refused on every platform.
  const char* names[] = {"../outside", "..", "a/b", "a\\b", "/etc/passwd", "x..y", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(inner.has(name));
    // The message must quote the name as it was given, which also makes the refusal of the empty
    // name visible as "".
    expectFatal([&] { inner.loadText(name); }, {std::string("\"") + name + "\""});
    expectFatal([&] { inner.loadJson(name); }, {std::string("\"") + name + "\""});
  }
}

// A default-constructed object has no directory to report, so the message is expected to hold just
// the file name.
TEST(Resources, WithoutDirectoryEveryLoadFails) {
  Resources resources;
  EXPECT_FALSE(resources.has("Achievements"));
  expectFatal([&] { resources.loadText("Achievements"); }, {"Achievements.json"});
  expectFatal([&] { resources.loadJson("Achievements"); }, {"Achievements.json"});
}

}  // namespace
}  // namespace engine
