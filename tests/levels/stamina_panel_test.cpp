// The stamina panel of every new screen shows the countdown from its first frame.
#include <functional>

#include "UIVelmora/UI_ntiliTimeComp.h"
#include "level_fixture.h"
#include "shell/screens/tili_panel.h"

using levels::LevelController;

namespace {

class StaminaPanel : public LevelFixture {
 protected:
  // Runs frame by frame until `stands` holds; false when it never does within `seconds`.
  bool tickUntil(const std::function<bool()>& stands, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      engine().tick();
      if (stands()) return true;
    }
    return false;
  }
  std::string menuCountdown() { return find("#UIMain/n108/n107/ntiliTime")->text(); }
  std::string expected() { return UIVelmora::UI_TiliPanel::GetTime(data().getAwardTime()); }
};

TEST_F(StaminaPanel, MenuAndLevelShowTheCountdownFromTheirFirstFrame) {
  startGame("2027-01-01 10:00:00", true);
  ASSERT_TRUE(tickUntil([this] { return onRoot("UIMain") != nullptr; }, 3));
  EXPECT_EQ(menuCountdown(), expected()) << "the menu at start-up";

  wait(20);
  openChapter(1);
  run("tap **/glistLevels/[0]");
  ASSERT_TRUE(tickUntil(
      [this] {
        LevelController* level = controller();
        return level && level->m_UI_LevelCurrentView && level->m_UI_LevelCurrentView->onRoot();
      },
      3));
  EXPECT_EQ(hud().m_n17->m_n107->m_ntiliTime->text(), expected()) << "the level's start";

  wait(5);
  run("tap **/BtnPause");
  run("tap #UIPause/btnBack");
  ASSERT_TRUE(tickUntil([this] { return onRoot("UIMain") != nullptr; }, 3));
  EXPECT_EQ(menuCountdown(), expected()) << "the menu after a level";
}

}  // namespace
