// Texts the game wraps, as they stand on the screen: no line holds one
// character alone. Checked on the hint dialogs and the room of every level of
// the first chapter (the room of level 6 has a tip bubble) and on the privacy text.
#include <cmath>
#include <functional>

#include "desktop/line_fitting.h"
#include "desktop/tree_renderer.h"
#include "layout/layout_fixture.h"

namespace {

class WrappedTexts : public LayoutFixture {
 protected:
  // One line per shown text field under `top` that wraps to several lines, one
  // of which holds one character at most (beside spaces, punctuation and
  // emoji): its path, then its lines.
  std::string loneCharacters(const ui::Object& top) {
    std::string found;
    eachShownTextField(top, [&](const ui::TextField& field) {
      if (!desktop::wraps(field) || field.text().empty()) return;
      const int wrapWidth = static_cast<int>(std::floor(field.width())) + 1;
      const auto lines = fonts().wrapLines(field.text(), desktop::textStyleOf(field), wrapWidth);
      if (lines.size() < 2) return;
      for (const std::string& line : lines) {
        if (line.empty() || desktop::charactersIn(line) > 1) continue;
        found += "\n" + layout::pathOf(field, top) + ":";
        for (const std::string& each : lines) found += " | " + each;
        return;
      }
    });
    return found;
  }

  void expectNoLoneCharacter(const ui::Object& top, const std::string& what) {
    const std::string found = loneCharacters(top);
    EXPECT_TRUE(found.empty()) << what << found;
  }

 private:
  static void eachShownTextField(const ui::Object& object,
                                 const std::function<void(const ui::TextField&)>& visit) {
    if (!object.visible()) return;
    if (const auto* field = dynamic_cast<const ui::TextField*>(&object)) visit(*field);
    if (const auto* component = dynamic_cast<const ui::Component*>(&object)) {
      for (const auto& child : component->children()) eachShownTextField(*child, visit);
    }
    if (const auto* loader = dynamic_cast<const ui::Loader*>(&object); loader && loader->content()) {
      eachShownTextField(*loader->content(), visit);
    }
  }
};

TEST_F(WrappedTexts, HintDialogsAndRoomsOfTheFirstChapter) {
  boot();
  for (int level = 1; level <= 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    if (level > 1) {
      game().ChangeSceneToMain();
      wait(3);
    }
    data().setTiLi(100);
    enterLevel(level);
    expectNoLoneCharacter(*controller()->m_Content, "the room");
    run("tap **/BtnQuestion");
    for (const char* hint : {"btnTip01", "btnTip02"}) {
      run(std::string("tap #UIQuestion/") + hint);
      wait(0.05);
      auto dialog = onRoot("UIYes");
      ASSERT_NE(dialog, nullptr) << hint;
      expectNoLoneCharacter(*dialog, hint);
      run("tap #UIYes/btnClose");
    }
    run("tap #UIQuestion/btnClose");
  }
}

TEST_F(WrappedTexts, PrivacyText) {
  boot();
  run("tap **/btnSetting");
  wait(0.5);
  run("tap **/btnYinsi");
  wait(0.5);
  auto privacy = onRoot("UIYinSi");
  ASSERT_NE(privacy, nullptr);
  expectNoLoneCharacter(*privacy, "the privacy popup");
}

}  // namespace
