/*
 * Checks how the settings file is loaded: two required analytics keys of 24 lower-case hex digits,
 * and an optional simulated host with a channel. Each test writes JSON into a temporary folder and
 * loads it from there; the last one loads the project's own settings. Bad values must be fatal,
 * with a message that names both the file and the field.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "expect_fatal.h"
#include "temp_dir.h"

namespace engine {
namespace {

using testing_support::expectFatal;
using testing_support::TempDir;

// The two valid keys differ, so a loader that swapped the fields or read one twice would fail the
// first test.
constexpr const char* kAndroidKey = "0123456789abcdef01234567";
constexpr const char* kIosKey = "fedcba9876543210fedcba98";

// The keys are pasted in without JSON escaping, so a quote or backslash in one would break the
// document instead of testing the key check.
std::string settingsText(const std::string& androidKey, const std::string& iosKey) {
  return R"({"analytics": {"androidKey": ")" + androidKey + R"(", "iosKey": ")" + iosKey + R"("}})";
}

TEST(Settings, LoadsBothKeys) {
  TempDir dir;
  const auto file = dir.write("settings.json", settingsText(kAndroidKey, kIosKey));
  Settings settings = Settings::load(file);
  EXPECT_EQ(settings.analyticsAndroidKey, kAndroidKey);
  EXPECT_EQ(settings.analyticsIosKey, kIosKey);
}

TEST(Settings, BadKeyNamesFileAndField) {
  struct Case {
    const char* label;
    std::string text;
    const char* field;
  };
  // Each text has one fault. The short key has 23 digits and the long one 25, while the
  // upper-case, "g" and trailing-space keys keep the right length of 24 and can fail only on their
  // characters. An array as root has no "analytics" member, so that is the field it must name.
  const Case cases[] = {
      {"android too short", settingsText("0123456789abcdef0123456", kIosKey), "androidKey"},
      {"android too long", settingsText("0123456789abcdef012345678", kIosKey), "androidKey"},
      {"android upper case", settingsText("0123456789ABCDEF01234567", kIosKey), "androidKey"},
      {"android not hex", settingsText("0123456789abcdef0123456g", kIosKey), "androidKey"},
      {"android empty", settingsText("", kIosKey), "androidKey"},
      {"ios with space", settingsText(kAndroidKey, "fedcba9876543210fedcba9 "), "iosKey"},
      {"ios missing", R"({"analytics": {"androidKey": "0123456789abcdef01234567"}})", "iosKey"},
      {"ios a number", R"({"analytics": {"androidKey": "0123456789abcdef01234567", "iosKey": 5}})", "iosKey"},
      {"no analytics", R"({"other": {}})", "analytics"},
      {"analytics not an object", R"({"analytics": "x"})", "analytics"},
      {"root an array", R"([1, 2])", "analytics"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new folder for each case, so no settings file is left over from the case before.
    TempDir dir;
    const auto file = dir.write("settings.json", c.text);
    expectFatal([&] { Settings::load(file); }, {file.string(), c.field});
  }
}

TEST(Settings, SimulatedHostChannelIsOptional) {
  struct Case {
    const char* label;
    std::string tail;
    const char* channel;
  };
  // An absent section and an empty one both give an empty channel. In the last case the raw string
  // holds the JSON escape \n, which the parser turns into the real line break expected on the
  // right. Unlike the keys, the channel has no required format.
  const Case cases[] = {
      {"absent", "", ""},
      {"empty object", R"(, "simulatedHost": {})", ""},
      {"a channel", R"(, "simulatedHost": {"channel": "store-7"})", "store-7"},
      {"any text", R"(, "simulatedHost": {"channel": "a b\nc"})", "a b\nc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    std::string text = settingsText(kAndroidKey, kIosKey);
    // Inserts just before the last brace, making the tail a sibling of "analytics": {"analytics":
    // {...}} becomes {"analytics": {...}, "simulatedHost": {}}. That is why each tail that is not
    // empty begins with a comma.
    text.insert(text.size() - 1, c.tail);
    const Settings settings = Settings::load(dir.write("settings.json", text));
    EXPECT_EQ(settings.simulatedHostChannel, c.channel);
    EXPECT_EQ(settings.analyticsAndroidKey, kAndroidKey);
  }
}

TEST(Settings, BadSimulatedHostNamesFileAndField) {
  struct Case {
    const char* label;
    std::string tail;
    const char* field;
  };
  // An explicit null is an error and does not count as an absent channel. The nested field is
  // named by its dotted path.
  const Case cases[] = {
      {"not an object", R"(, "simulatedHost": "x")", "simulatedHost"},
      {"channel a number", R"(, "simulatedHost": {"channel": 3})", "simulatedHost.channel"},
      {"channel null", R"(, "simulatedHost": {"channel": null})", "simulatedHost.channel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    std::string text = settingsText(kAndroidKey, kIosKey);
    text.insert(text.size() - 1, c.tail);
    const auto file = dir.write("settings.json", text);
    expectFatal([&] { Settings::load(file); }, {file.string(), c.field});
  }
}

TEST(Settings, MissingOrInvalidFileNamesFile) {
  TempDir dir;
  const auto missing = dir.path() / "settings.json";
  // Nothing has been written to this path, so the load fails on the file itself before there is
  // any JSON to parse.
  expectFatal([&] { Settings::load(missing); }, {missing.string()});

  const auto broken = dir.write("broken.json", R"({"analytics": {"androidKey": )");
  expectFatal([&] { Settings::load(broken); }, {broken.string()});
}

TEST(Settings, ProjectSettingsFileIsValid) {
  // VELMORA_SOURCE_DIR has to be defined by the build, so the test finds the real file whatever
  // directory it is run from.
  const Settings settings =
      Settings::load(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets/settings.json");
  // Catches one platform's key pasted into both fields, which the format check alone would accept.
  EXPECT_NE(settings.analyticsAndroidKey, settings.analyticsIosKey);
  EXPECT_FALSE(settings.simulatedHostChannel.empty());
}

}  // namespace
}  // namespace engine
