// Wrapping of Chinese text by the Unicode line-breaking rules: no line starts
// with closing punctuation, none ends with opening punctuation, and nothing is
// lost; checked on the real hints in the hint dialog's box and on every text of
// the text tables at many widths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop/text_renderer.h"
#include "desktop/utf8.h"
#include "engine/json.h"
#include "ui/package_loader.h"

namespace desktop {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";

constexpr std::u32string_view kClosing = U"，。、；：！？）」』》〉】〕”’…,.;:!?)";
constexpr std::u32string_view kOpening = U"（「『《〈【〔“‘(";

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(decodeUtf8(text, pos));
  return out;
}

// What breaks the rules in `lines`, the wrapping of `text`; empty when nothing does.
std::string brokenRule(const std::string& text, const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line;
  if (joined != text) return "the lines do not add up to the text";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    const std::vector<char32_t> cps = codePoints(line);
    if (cps.empty()) return "line " + std::to_string(i + 1) + " is empty";
    if (i > 0 && kClosing.find(cps.front()) != std::u32string_view::npos)
      return "line " + std::to_string(i + 1) + " starts with closing punctuation: " + lines[i];
    if (i + 1 < lines.size() && kOpening.find(cps.back()) != std::u32string_view::npos)
      return "line " + std::to_string(i + 1) + " ends with opening punctuation: " + lines[i];
  }
  return {};
}

std::string describe(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  | " + line;
  return out;
}

std::vector<engine::OrderedJson> table(const std::string& name) {
  std::ifstream in(kAssets / "resources" / (name + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  auto records = engine::parseObjectList(text.str());
  EXPECT_FALSE(records.empty()) << name;
  return records;
}

std::string tip(const std::string& key) {
  for (const auto& record : table("textChinese")) {
    if (engine::textMember(record, "level") == key) return engine::textMember(record, "tip");
  }
  ADD_FAILURE() << "no tip " << key;
  return {};
}

// The box hints are shown in: the message dialog's content text.
const ui::ChildData& hintBox() {
  static const ui::PackageData package = [] {
    std::string error;
    auto loaded = ui::loadPackage(kAssets / "ui" / "UIVelmora", &error);
    if (!loaded) throw std::runtime_error(error);
    return std::move(*loaded);
  }();
  const ui::ItemData* dialog = ui::findItem(package, "UIYes");
  if (dialog == nullptr) throw std::runtime_error("no UIYes");
  const ui::ChildData* content = ui::findChild(*dialog, "lblContent");
  if (content == nullptr || !content->text) throw std::runtime_error("no UIYes.lblContent");
  return *content;
}

TextStyle styleOf(float fontSize) {
  TextStyle style;
  style.pixelSize = static_cast<int>(fontSize);
  return style;
}

TEST(LineBreaking, HintsOfLevelsThreeFourThirteenFourteenWrapByTheRulesInTheHintDialog) {
  TextRenderer text;
  ASSERT_TRUE(text.hasTextFont());
  const ui::ChildData& box = hintBox();
  const TextStyle style = styleOf(box.text->fontSize);
  int wrapped = 0;
  for (const char* level : {"xiangjiejiejiekouzhao", "jishichuli", "guanqia13", "guanqia14"}) {
    for (int number = 1; number <= 3; ++number) {
      const std::string key = std::string(level) + "_" + std::to_string(number);
      const std::string hint = tip(key);
      const auto lines = text.wrapLines(hint, style, static_cast<int>(box.width));
      EXPECT_EQ(brokenRule(hint, lines), "") << key << describe(lines);
      if (lines.size() > 1) ++wrapped;
    }
  }
  EXPECT_GE(wrapped, 4) << "the hints should need more than one line";
}

TEST(LineBreaking, EveryTextOfTheTablesWrapsByTheRulesAtAnyWidth) {
  TextRenderer text;
  ASSERT_TRUE(text.hasTextFont());
  const TextStyle style = styleOf(26);
  std::vector<std::string> texts;
  for (const auto& record : table("textChinese")) texts.push_back(engine::textMember(record, "tip"));
  for (const auto& record : table("Achievements")) texts.push_back(engine::textMember(record, "Content"));
  for (const auto& record : table("LevelScenes")) texts.push_back(engine::textMember(record, "Name"));
  int checked = 0;
  for (int width = 110; width <= 560; width += 25) {
    for (const std::string& entry : texts) {
      const auto lines = text.wrapLines(entry, style, width);
      const std::string broken = brokenRule(entry, lines);
      if (!broken.empty()) {
        ADD_FAILURE() << "at width " << width << ": " << broken << describe(lines);
        return;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
}

TEST(LineBreaking, PunctuationTravelsWithItsNeighbour) {
  TextRenderer text;
  const TextStyle style = styleOf(20);
  const int glyph = text.measure("中", style).width;
  struct Case {
    const char* text;
    int widthInGlyphs;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Naively "。" alone would start the second line.
      {"洗手。", 2, {"洗", "手。"}},
      {"先洗手，再吃饭。", 3, {"先洗", "手，再", "吃饭。"}},
      {"拿起（喷壶）", 3, {"拿起", "（喷", "壶）"}},
      {"洗手🧼。", 3, {"洗手", "🧼。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(text.wrapLines(c.text, style, glyph * c.widthInGlyphs + glyph / 2), c.lines);
  }
}

}  // namespace
}  // namespace desktop
