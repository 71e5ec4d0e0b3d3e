// Every character of every text in the UI package and the three text tables
// has a glyph in the faces that fontconfig gives the game for them.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop/text_renderer.h"
#include "engine/json.h"
#include "shell_session.h"

namespace {

// One text to check, with the font it is drawn in and a path that tells a reader of a failure
// where it comes from.
struct Sample {
  std::string text;
  std::string font;  // empty: the default font
  std::string where;
};

// Flattens the package and the tables into one list, so that the test needs a single loop over all
// texts.
class Samples {
 public:
  void add(const std::string& text, const std::string& where, const std::string& font = {}) {
    // The members are filled in the order text, font, where, which differs from the order of the
    // parameters.
    if (!text.empty()) list.push_back({text, font, where});
  }
  void addLook(const ui::LookData& look, const std::string& where) {
    for (const ui::Primitive& p : look.primitives) {
      if (p.shape == ui::PrimitiveShape::Text) add(p.text, where + " look", p.font);
    }
  }
  void addItem(const ui::ItemData& item) {
    if (item.look) addLook(*item.look, item.name);
    if (item.button) add(item.button->title, item.name + " title");
    for (const ui::ChildData& child : item.children) {
      const std::string where = item.name + "/" + child.name;
      if (child.text) add(child.text->text, where, child.text->font);
      if (child.look) addLook(*child.look, where);
      if (child.button) add(child.button->title, where + " title");
      if (child.list) {
        // An entry without a title becomes an empty text, which add() drops.
        for (const auto& entry : child.list->entries) add(entry.title.value_or(""), where + " entry");
      }
      if (child.movieClip) {
        for (const auto& frame : child.movieClip->frames) addLook(frame.look, where + " frame");
      }
      for (const ui::GearData& gear : child.gears) {
        // Gears hold texts and looks that appear only on certain controller pages, so a walk over
        // the initial state would miss them.
        for (const ui::GearPage& page : gear.pages) {
          add(page.value.text.value_or(""), where + " page " + page.page);
          if (page.value.look) addLook(*page.value.look, where + " page " + page.page);
        }
      }
    }
  }
  // Every text member of every record of a JSON list.
  void addTable(const std::string& json, const std::string& name) {
    const auto records = engine::parseObjectList(json);
    // A table that yields no records would otherwise pass with nothing checked.
    EXPECT_FALSE(records.empty()) << name;
    for (const auto& record : records) {
      for (const auto& [key, value] : record.items()) {
        if (value.is_string()) add(value.get<std::string>(), name + "." + key);
      }
    }
  }

  std::vector<Sample> list;
};

class GlyphCoverage : public ShellSession {};

TEST_F(GlyphCoverage, EveryCharacterOfThePackageAndTheTextTablesHasAGlyph) {
  startInMenu();
  desktop::TextRenderer renderer(ui::defaultFont());
  // Without these faces the loop below would report missing characters one by one instead of the
  // real cause.
  ASSERT_TRUE(renderer.hasTextFont());
  ASSERT_TRUE(renderer.hasEmojiFont());

  Samples samples;
  const ui::PackageData* package = ui::Packages::package("UIVelmora");
  ASSERT_NE(package, nullptr);
  for (const ui::ItemData& item : package->items) samples.addItem(item);
  samples.addTable(game().LevelScenesJson, "LevelScenes");
  samples.addTable(game().AchievementsJson, "Achievements");
  samples.addTable(data().TipsJson, "textChinese");
  // Guards against a walk that collects too little and so passes without proving much.
  ASSERT_GT(samples.list.size(), 1000u);

  // Both weights: the package may set any text bold.
  std::set<char32_t> reported;
  for (const bool bold : {false, true}) {
    for (const Sample& sample : samples.list) {
      desktop::TextStyle style;
      style.font = sample.font;
      style.bold = bold;
      for (const char32_t cp : renderer.missingGlyphs(sample.text, style)) {
        // The set is shared by both weights, so each character is reported once, at the first
        // place found; "(bold)" therefore marks one missing only in bold.
        if (!reported.insert(cp).second) continue;
        char code[16];
        // Pads to at least four digits: 0x41 becomes U+0041, while 0x1F600 stays U+1F600.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        ADD_FAILURE() << code << (bold ? " (bold)" : "") << " in " << sample.where << ": \"" << sample.text
                      << "\"";
      }
    }
  }
}

}  // namespace
