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

#include "desktop/line_fitting.h"
#include "desktop/text_renderer.h"
#include "desktop/utf8.h"
#include "engine/json.h"
#include "ui/format/package_loader.h"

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

// The text child `child` of package item `item`.
const ui::ChildData& textBox(const std::string& item, const std::string& child) {
  static const ui::PackageData package = [] {
    std::string error;
    auto loaded = ui::loadPackage(kAssets / "ui" / "UIVelmora", &error);
    if (!loaded) throw std::runtime_error(error);
    return std::move(*loaded);
  }();
  const ui::ItemData* found = ui::findItem(package, item);
  if (found == nullptr) throw std::runtime_error("no " + item);
  const ui::ChildData* text = ui::findChild(*found, child);
  if (text == nullptr || !text->text) throw std::runtime_error("no " + item + "." + child);
  return *text;
}

// The box hints are shown in: the message dialog's content text.
const ui::ChildData& hintBox() { return textBox("UIYes", "lblContent"); }

TextStyle styleOf(float fontSize) {
  TextStyle style;
  style.pixelSize = static_cast<int>(fontSize);
  return style;
}

TextStyle styleOf(const ui::ChildData& box) {
  TextStyle style = styleOf(box.text->fontSize);
  style.bold = box.text->bold;
  style.lineSpacing = box.text->lineSpacing;
  return style;
}

// The first of several lines that holds one character at most (beside spaces,
// punctuation and emoji), counting from 1; 0 when there is none.
std::size_t loneCharacterLine(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty() && charactersIn(lines[i]) <= 1) return i + 1;
  }
  return 0;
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

// Every hint in the hint dialog, the tip bubble of level 6 and the privacy text
// in their boxes: no line holds one character alone, and the text still fits.
TEST(LineBreaking, ShownTextsLeaveNoCharacterAloneOnALine) {
  TextRenderer text;
  ASSERT_TRUE(text.hasTextFont());
  struct Shown {
    std::string name;
    std::string text;
    const ui::ChildData& box;
  };
  std::vector<Shown> shown{
      {"guanqia06 tip bubble", textBox("tipComp", "n119").text->text, textBox("tipComp", "n119")},
      {"privacy text", textBox("lblYinSi", "lblno").text->text, textBox("lblYinSi", "lblno")}};
  for (const auto& record : table("textChinese")) {
    const std::string key = engine::textMember(record, "level");
    if (key.find('_') != std::string::npos) shown.push_back({key, engine::textMember(record, "tip"), hintBox()});
  }
  ASSERT_GT(shown.size(), 60u);
  for (const Shown& s : shown) {
    const TextStyle style = styleOf(s.box);
    const int width = static_cast<int>(s.box.width);
    const auto lines = text.wrapLines(s.text, style, width);
    EXPECT_EQ(loneCharacterLine(lines), 0u) << s.name << describe(lines);
    std::string paragraphs = s.text;
    std::erase(paragraphs, '\n');
    EXPECT_EQ(brokenRule(paragraphs, lines), "") << s.name << describe(lines);
    const TextSize size = text.measure(s.text, style, width);
    EXPECT_LE(size.width, width) << s.name;
    if (s.box.text->autoSize == ui::TextAutoSize::None) {
      EXPECT_LE(size.height, s.box.height) << s.name;
    }
  }
}

// The same texts in boxes of other widths, as other window sizes give them.
TEST(LineBreaking, ShownTextsLeaveNoCharacterAloneAtOtherWidths) {
  TextRenderer text;
  ASSERT_TRUE(text.hasTextFont());
  std::vector<std::string> texts{textBox("lblYinSi", "lblno").text->text};
  for (const auto& record : table("textChinese")) texts.push_back(engine::textMember(record, "tip"));
  const TextStyle style = styleOf(24);
  int wrapped = 0;
  for (int width = 240; width <= 680; width += 11) {
    for (const std::string& entry : texts) {
      const auto lines = text.wrapLines(entry, style, width);
      if (loneCharacterLine(lines) != 0) {
        ADD_FAILURE() << "at width " << width << describe(lines);
        return;
      }
      if (lines.size() > 1) ++wrapped;
    }
  }
  EXPECT_GT(wrapped, 1000);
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
      // A last character alone: one paragraph is balanced over its lines, each
      // paragraph of a longer text only keeps its last character company.
      {"勤洗手戴口罩", 5, {"勤洗手", "戴口罩"}},
      {"勤洗手戴口罩勤洗", 6, {"勤洗手戴口罩", "勤洗"}},
      {"勤洗手，戴口罩。", 6, {"勤洗手，", "戴口罩。"}},
      {"勤洗手戴口罩\n勤洗手戴口罩", 5, {"勤洗手戴", "口罩", "勤洗手戴", "口罩"}},
      // Naively the emoji would stand alone on the second line, or with one character.
      {"病毒走开 🧼", 4, {"病毒", "走开 🧼"}},
      {"病毒走开 🧼", 3, {"病毒", "走开 🧼"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(text.wrapLines(c.text, style, glyph * c.widthInGlyphs + glyph / 2), c.lines);
  }
}

TEST(LineFitting, LineStartsOverUnitsOfOneCharacter) {
  struct Case {
    const char* name;
    std::vector<int> widths;  // one character each
    int wrapWidth;
    bool balance;
    std::vector<std::size_t> starts;
    std::size_t wordEnds = 0;  // how many units a word of the start is long; 0: no word ends
  };
  const Case cases[] = {
      {"fits on one line", {10, 10, 10}, 30, true, {0}},
      {"balanced evenly", {10, 10, 10, 10, 10, 10, 10, 10}, 70, true, {0, 4}},
      {"balanced where a word ends", {10, 10, 10, 10, 10, 10, 10, 10}, 70, true, {0, 3}, 3},
      {"plain wrap, last character kept company", {10, 10, 10, 10, 10, 10}, 50, false, {0, 4}},
      {"balanced", {10, 10, 10, 10, 10, 10}, 50, true, {0, 3}},
      {"no character alone: the plain wrap stands", {10, 10, 10, 10, 10, 10, 10}, 50, true, {0, 5}},
      {"balanced over three lines", {10, 10, 10, 10, 10, 10, 10}, 30, true, {0, 3, 5}},
      {"no better break: the line above would be left alone", {10, 10}, 10, true, {0, 1}},
      {"no better break: the last unit is too wide to take company", {10, 10, 10, 10, 10, 45}, 50, false, {0, 5}},
      {"a unit wider than the line stands alone", {10, 60, 10, 10}, 50, false, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    std::vector<BreakUnit> units;
    for (int width : c.widths) units.push_back({width, 1, units.size() + 1 == c.wordEnds});
    EXPECT_EQ(fitLines(units, c.wrapWidth, c.balance), c.starts) << c.name;
  }
}

TEST(LineFitting, CharactersAReaderCounts) {
  const std::pair<const char*, int> cases[] = {{"手。", 1}, {"开 🧼", 1}, {"🧼", 0}, {"1. ", 1},
                                               {"弟弟·口罩", 4}, {"（喷", 1}, {"Wi-Fi ", 4}, {"", 0}};
  for (auto [text, characters] : cases) EXPECT_EQ(charactersIn(text), characters) << text;
}

}  // namespace
}  // namespace desktop
