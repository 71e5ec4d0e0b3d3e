// Every screen and dialog, opened the way the game opens it and showing what
// the game writes into it, keeps the layout rules; so does every ending's dialog.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "UIVelmora/UI_UIRate.h"
#include "layout/layout_fixture.h"
#include "shell/loading_canvas_controller.h"
#include "shell/records.h"
#include "shell/screens/story_list.h"
#include "shell/screens/ui_interface.h"
#include "ui/slider.h"

using shell::GameController;
using shell::levelKeyOfScene;
using shell::LoadingCanvasController;
using shell::lowerCase;
using shell::placeDialog;

namespace {

class ScreensLayout;

struct Screen {
  const char* name;
  // Opens the screen and returns it.
  std::function<std::shared_ptr<ui::Object>(ScreensLayout&)> open;
};

void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

class ScreensLayout : public LayoutFixture, public ::testing::WithParamInterface<Screen> {
 public:
  using LayoutFixture::boot;
  using LayoutFixture::enterLevel;
  using LayoutFixture::find;
  using LayoutFixture::game;
  using LayoutFixture::onRoot;
  using LayoutFixture::openChapter;
  using LayoutFixture::run;
  using LayoutFixture::wait;

  // The screen `item` on the root `seconds` after the game started.
  std::shared_ptr<ui::Object> afterStart(double seconds, const char* item) {
    startGame();
    wait(seconds);
    return onRoot(item);
  }
  std::shared_ptr<ui::Object> chapter(int number) {
    boot();
    openChapter(number);
    return onRoot("UIMain");
  }
  std::shared_ptr<ui::Object> menuPage(const char* page) {
    boot();
    auto menu = std::dynamic_pointer_cast<ui::Component>(onRoot("UIMain"));
    menu->getController("c1")->setSelectedPage(page);
    wait(0.1);
    return menu;
  }
  // The screen `screen` that a tap on `button` opens; then, with `inner`, the one that a tap on it opens.
  std::shared_ptr<ui::Object> fromMenu(const char* button, const char* screen, const char* inner = nullptr,
                                       const char* innerScreen = nullptr, bool everyEndingNew = false) {
    boot();
    if (everyEndingNew) reachEveryEndingAsNew();
    auto opened = tapped(button, screen);
    return inner ? tapped(inner, innerScreen) : opened;
  }
  std::shared_ptr<ui::Object> inLevel(const char* button, const char* screen) {
    bootInto(1);
    return tapped(button, screen);
  }
  std::shared_ptr<ui::Object> tapped(const char* button, const char* screen) {
    run(std::string("tap **/") + button);
    wait(0.2);
    return onRoot(screen);
  }
  template <class Dialog>
  std::shared_ptr<ui::Object> placed() {
    boot();
    auto dialog = Dialog::CreateInstance();
    placeDialog(dialog);
    return dialog;
  }
  // The menu's scene with the dialog `item` that `open` brings up.
  std::shared_ptr<ui::Object> shown(const char* item, const std::function<void(GameController&)>& open) {
    boot();
    open(game());
    wait(0.1);
    return onRoot(item);
  }
};

const Screen kScreens[] = {
    {"logo", [](ScreensLayout& f) { return f.afterStart(0.5, "UILogo"); }},
    {"loading_tips", [](ScreensLayout& f) { return f.afterStart(1.3, "UILoadingWithBack"); }},
    {"menu_title", [](ScreensLayout& f) { return f.menuPage("title"); }},
    {"menu_chapters", [](ScreensLayout& f) { return f.menuPage("chapter"); }},
    {"menu_chapter1", [](ScreensLayout& f) { return f.chapter(1); }},
    {"menu_chapter2", [](ScreensLayout& f) { return f.chapter(2); }},
    {"achievements_cleared", [](ScreensLayout& f) { return f.fromMenu("btnAchieve", "UIAchievement"); }},
    {"achievements_failed",
     [](ScreensLayout& f) { return f.fromMenu("btnAchieve", "UIAchievement", "n103", "UIAchievement"); }},
    {"achievement_detail",
     [](ScreensLayout& f) {
       return f.fromMenu("btnAchieve", "UIAchievement", "n100/[0]", "UIAchievementDetail");
     }},
    // Every ending reached and not viewed yet: each entry shows its picture and the new mark.
    {"achievements_cleared_new",
     [](ScreensLayout& f) { return f.fromMenu("btnAchieve", "UIAchievement", nullptr, nullptr, true); }},
    {"achievements_failed_new",
     [](ScreensLayout& f) {
       return f.fromMenu("btnAchieve", "UIAchievement", "n103", "UIAchievement", true);
     }},
    {"achievement_detail_new",
     [](ScreensLayout& f) {
       return f.fromMenu("btnAchieve", "UIAchievement", "n100/[0]", "UIAchievementDetail", true);
     }},
    {"settings", [](ScreensLayout& f) { return f.fromMenu("btnSetting", "UISeting"); }},
    // The volume slider at its left end.
    {"settings_muted",
     [](ScreensLayout& f) {
       auto screen = f.fromMenu("btnSetting", "UISeting");
       std::dynamic_pointer_cast<ui::Slider>(f.find("**/sliderYinLiang"))->setValue(0);
       return screen;
     }},
    {"privacy", [](ScreensLayout& f) { return f.fromMenu("btnSetting", "UISeting", "btnYinsi", "UIYinSi"); }},
    // The menu's story button opens this list once the second story has played.
    {"stories", [](ScreensLayout& f) { return f.placed<UIVelmora::UI_UIStorys>(); }},
    {"about", [](ScreensLayout& f) { return f.fromMenu("btnAbout", "UIAbout"); }},
    {"notice_full_backpack",
     [](ScreensLayout& f) {
       return f.shown("UIYes", [](auto& g) { g.showMessage("notice", "ItemsMoreThanFour"); });
     }},
    {"notice_coming_soon",
     [](ScreensLayout& f) {
       return f.shown("UIYes", [](auto& g) { g.showMessage("notice", "Chapter2IsComingSoon"); });
     }},
    {"confirm",
     [](ScreensLayout& f) {
       return f.shown("UIYesNo", [](auto& g) {
         g.showYNMessage(
             "notice", "areYouSureToDropIt", [] {}, [] {});
       });
     }},
    {"confirm_drop",
     [](ScreensLayout& f) {
       return f.shown("UIYesNo2", [](auto& g) {
         g.showYNMessage2(
             "notice", "areYouSureToDropIt", [] {}, [] {});
       });
     }},
    {"stamina", [](ScreensLayout& f) { return f.shown("UITiLi", [](auto& g) { g.ShowTiLINotEnough(); }); }},
    {"new_day",
     [](ScreensLayout& f) { return f.shown("UITiLiNewDay", [](auto& g) { g.ShowNewDayReward(); }); }},
    {"stamina_change",
     [](ScreensLayout& f) { return f.shown("UITiLiEffect", [](auto& g) { g.effectTiLi(-5); }); }},
    {"wait_pane",
     [](ScreensLayout& f) {
       return f.shown("UILoading", [](auto&) { LoadingCanvasController::instance->showLoading(); });
     }},
    // Nothing in the game opens the rating dialog; it is placed as every dialog is.
    {"rating", [](ScreensLayout& f) { return f.placed<UIVelmora::UI_UIRate>(); }},
    {"level_intro",
     [](ScreensLayout& f) {
       f.boot();
       f.openChapter(1);
       f.run("tap **/glistLevels/[0]");
       f.wait(0.6);
       return f.onRoot("UIWhichDay");
     }},
    {"pause", [](ScreensLayout& f) { return f.inLevel("BtnPause", "UIPause"); }},
    {"hints", [](ScreensLayout& f) { return f.inLevel("BtnQuestion", "UIQuestion"); }},
};

TEST_P(ScreensLayout, KeepsTheRules) {
  auto screen = GetParam().open(*this);
  ASSERT_NE(screen, nullptr) << output();
  const auto findings = layout::notAllowed(screenFindings(*screen));
  EXPECT_TRUE(findings.empty()) << layout::report(findings);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensLayout, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name);
                         });

class HintsLayout : public LayoutFixture, public ::testing::WithParamInterface<int> {};

// The hint dialog with each of the level's two hint texts.
TEST_P(HintsLayout, EveryHintTextFits) {
  boot();
  const std::string key = lowerCase(levelKeyOfScene(game().getLevelScenesName(std::to_string(GetParam()))));
  for (const char* number : {"_1", "_2"}) {
    game().showMessage("notice", key + number);
    auto dialog = onRoot("UIYes");
    ASSERT_NE(dialog, nullptr);
    const auto findings = layout::notAllowed(screenFindings(*dialog));
    EXPECT_TRUE(findings.empty()) << key << number << "\n" << layout::report(findings);
    dialog->dispose();
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, HintsLayout, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level" + std::to_string(info.param);
                         });

class EndingsLayout : public LayoutFixture, public ::testing::WithParamInterface<int> {};

// The cleared or failed dialog of each of the level's endings, with its picture and caption;
// a level reaches one ending a visit, so each ending gets a visit of its own.
TEST_P(EndingsLayout, EveryEndingDialogKeepsTheRules) {
  int endings = 0;
  for (int ending : {1, -1, -2, -3}) {
    bootInto(GetParam());
    const std::string key =
        levelKeyOfScene(game().getLevelScenesName(std::to_string(GetParam()))) + "_" + std::to_string(ending);
    if (!game().getAchievementsInfo(key)) continue;
    ++endings;
    game().currentAchievementIndex = ending;
    if (ending == 1) {
      controller()->GameWinCallback();
    } else {
      controller()->GameOverCallback();
    }
    wait(1.1);
    auto dialog = onRoot(ending == 1 ? "UIWin" : "UILose");
    ASSERT_NE(dialog, nullptr) << key;
    const auto findings = layout::notAllowed(screenFindings(*dialog));
    EXPECT_TRUE(findings.empty()) << key << "\n" << layout::report(findings);
  }
  EXPECT_GE(endings, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, EndingsLayout, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level" + std::to_string(info.param);
                         });

}  // namespace
