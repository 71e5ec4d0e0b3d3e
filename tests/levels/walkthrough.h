// The walkthrough checker: a level entered from the main menu, played through
// real input (driver commands) to one ending, then the ending's dialog, record,
// new mark, stamina, sound and analytics lines checked.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "UIVelmora/UI_UILose.h"
#include "UIVelmora/UI_UIWin.h"
#include "UIVelmora/UI_imgIsNew.h"
#include "level_fixture.h"
#include "levels/walkthroughs/walkthrough_row.h"

class WalkthroughFixture : public LevelFixture {
 protected:
  // Plays `w` from boot; the steps must end with the ending transition started.
  void reachTheEnding(const Walkthrough& w) {
    const bool cleared = std::string(w.key).ends_with("_1");
    bootInto(w.level);
    const int stamina = data().getTiLi();
    EXPECT_TRUE(printed("analytics: level-start " + std::to_string(w.level)));
    play(w.steps);
    EXPECT_TRUE(printed(w.sceneLog)) << output();
    EXPECT_TRUE(blocked());
    // The ending's scene plays, then the dialog comes one second after it.
    wait(1.0);
    EXPECT_EQ(onRoot(cleared ? "UIWin" : "UILose"), nullptr);
    wait(2.5);
    auto dialog = std::dynamic_pointer_cast<ui::Component>(onRoot(cleared ? "UIWin" : "UILose"));
    ASSERT_NE(dialog, nullptr) << output();
    EXPECT_TRUE(blocked());

    const std::string level = std::to_string(w.level);
    EXPECT_EQ(count(cleared ? "analytics: level-finish " + level : "analytics: level-fail " + level), 1);
    EXPECT_EQ(count(cleared ? "sound: win" : "sound: over"), 1);
    EXPECT_TRUE(data().getAchievementsState(w.key));
    EXPECT_EQ(data().getAchievementsIsNew(w.key), cleared ? 1 : -1);
    // Clearing level 20, the last of the first chapter, grants no stamina.
    EXPECT_EQ(data().getTiLi(), stamina + (cleared && w.level != 20 ? 5 : 0));

    const auto record = game().getAchievementsInfo(w.key);
    ASSERT_TRUE(record.has_value());
    if (cleared) {
      auto win = std::static_pointer_cast<UIVelmora::UI_UIWin>(dialog);
      EXPECT_EQ(win->name(), "m_UI_UIWin");
      EXPECT_EQ(win->m_imgWinContent->url(), record->TipURL);
      EXPECT_EQ(win->m_txtWinContent->text(), record->Content);
      EXPECT_TRUE(win->m_imgIsNew->visible());
    } else {
      auto lose = std::static_pointer_cast<UIVelmora::UI_UILose>(dialog);
      EXPECT_EQ(lose->m_imgLoseContent->url(), record->TipURL);
      EXPECT_EQ(lose->m_txtLoseContent->text(), record->Content);
      EXPECT_TRUE(lose->m_imgIsNew->visible());
    }
    saveScript(w);
  }

  // With VELMORA_WALKTHROUGH_SCRIPTS naming a folder, the walkthrough is also
  // written there as a script that velmora-drive replays from start-up (with
  // the options of its first line), for the headless benchmark: its header
  // names the level and the lines the replay must print to reach the same
  // ending. Level 21 is entered by a scene change that no script can make, so
  // it is left out.
  void saveScript(const Walkthrough& w) const {
    const char* folder = std::getenv("VELMORA_WALKTHROUGH_SCRIPTS");
    if (folder == nullptr || *folder == '\0' || w.level == 21) return;
    const bool cleared = std::string(w.key).ends_with("_1");
    const std::string level = std::to_string(w.level);
    std::filesystem::create_directories(folder);
    std::ofstream out(std::filesystem::path(folder) / (walkthroughName(w) + ".drive"));
    out << "# --open-all-levels --platform android --start \"2027-01-01 10:00:00\"\n"
        << "# level " << level << "\n"
        << "# expect " << (cleared ? "analytics: level-finish " : "analytics: level-fail ") << level << "\n"
        << "# expect pref: AchievementsState = {*\"" << w.key << "\":1*\n"
        << script() << "pref AchievementsState\n";
  }
};
