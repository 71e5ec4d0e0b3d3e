// Stamina rules, the one-second loop and the stamina panel.
#include "engine/display_clock.h"
#include "game_fixture.h"
#include "shell/screens/tili_panel.h"

using shell::DataController;

namespace {

class Stamina : public GameFixture {
 protected:
  void SetUp() override {
    startGame();
    wait(3);
  }
  // What the store holds; getTiLi() clamps what it reads, so it would hide a wrong cap.
  int stored() { return prefs().getInt("TiLiNum"); }
};

TEST_F(Stamina, ChangesTable) {
  struct Case {
    int stored;
    int change;
    bool accepted;
    int after;
  };
  const Case cases[] = {{3, -5, false, 3}, {5, -5, true, 0}, {98, 10, true, 100}, {100, 5, true, 100}, {0, 0, true, 0}};
  for (const Case& c : cases) {
    prefs().setInt("TiLiNum", c.stored);
    EXPECT_EQ(data().setTiLi(c.change), c.accepted) << c.stored << " + " << c.change;
    EXPECT_EQ(stored(), c.after) << c.stored << " + " << c.change;
  }
}

TEST_F(Stamina, AcceptedChangeShowsTheRequestedAmountOnTop) {
  prefs().setInt("TiLiNum", 98);
  data().setTiLi(10);
  EXPECT_EQ(onRoot("UITiLiEffect"), nullptr);  // added 0.05 s later
  wait(0.06);
  auto effect = onRoot("UITiLiEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(find("#UITiLiEffect/ntili")->text(), "+10");
  EXPECT_EQ(effect->sortingOrder(), 2147483647);
  wait(0.8);
  EXPECT_TRUE(effect->isDisposed());
  data().setTiLi(0);
  wait(0.1);
  EXPECT_EQ(onRoot("UITiLiEffect"), nullptr);
}

TEST_F(Stamina, StoredValueOutsideTheRangeReadsClamped) {
  for (auto [stored, read] : {std::pair{250, 100}, std::pair{-7, 0}}) {
    prefs().setInt("TiLiNum", stored);
    EXPECT_EQ(data().getTiLi(), read);
  }
  prefs().setInt("TiLiNum", -7);
  EXPECT_TRUE(data().setTiLi(5));
  EXPECT_EQ(data().getTiLi(), 5);
}

TEST_F(Stamina, LoopGivesFivePerPeriodAndSavesTheRunningSeconds) {
  // Passes run at 0, 1, 2, ... s; the first +5 comes with pass 299 at about 298 s.
  EXPECT_EQ(prefs().getString("LifeTime"), "1");
  wait(26.5);  // 29.5 s: pass 30 ran at 29 s
  EXPECT_EQ(prefs().getString("LifeTime"), "30");
  wait(268);  // 297.5 s
  EXPECT_EQ(data().getTiLi(), 50);
  EXPECT_EQ(data().getAwardTime(), 2);
  wait(1);  // 298.5 s
  EXPECT_EQ(data().getTiLi(), 55);
  EXPECT_EQ(data().getAwardTime(), 300);
  wait(1);
  EXPECT_EQ(data().getAwardTime(), 299);
}

TEST_F(Stamina, LoopAtTheCapKeepsOneHundredAndStillShowsItsFive) {
  wait(294.5);  // 297.5 s: pass 299, the first of the award, comes next
  ASSERT_EQ(data().getAwardTime(), 2);
  prefs().setInt("TiLiNum", 100);
  int changes = 0;
  data().ActionTiLiChanged = [&changes] { ++changes; };
  wait(1);
  EXPECT_EQ(stored(), 100);
  EXPECT_EQ(changes, 1);
  ASSERT_NE(onRoot("UITiLiEffect"), nullptr);
  EXPECT_EQ(find("#UITiLiEffect/ntili")->text(), "+5");
}

TEST_F(Stamina, LoopEndsWithTheDataControllerObject) {
  DataController& controller = data();
  const engine::ObjectId owner = controller.gameObject().id();
  EXPECT_GE(engine().scheduler().pendingCountFor(owner), 1u);  // the loop's next pass
  int passes = 0;
  controller.ActionOneSecondPassed = [&] { ++passes; };
  wait(1);
  EXPECT_EQ(passes, 1);
  controller.gameObject().destroy();
  EXPECT_EQ(engine().scheduler().pendingCountFor(owner), 0u);
  wait(2);  // a pass now would run on a freed controller (the sanitizer build checks)
  EXPECT_EQ(passes, 1);
}

TEST_F(Stamina, CountdownTexts) {
  const std::pair<std::int64_t, const char*> cases[] = {{300, "04:59"}, {241, "04:00"}, {61, "01:00"}, {2, "00:01"}, {1, "00:00"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(UIVelmora::UI_TiliPanel::GetTime(seconds), text) << seconds;
}

TEST_F(Stamina, MenuPanelShowsCountAndCountdown) {
  EXPECT_EQ(find("#UIMain/n108/ntili")->text(), "50");
  // The tick after a pass's wait shows what that pass left; the next pass has counted on since.
  EXPECT_EQ(find("#UIMain/n108/n107/ntiliTime")->text(), UIVelmora::UI_TiliPanel::GetTime(data().getAwardTime() + 1));
  data().setTiLi(-5);
  EXPECT_EQ(find("#UIMain/n108/ntili")->text(), "45");
}

TEST_F(Stamina, PanelTapOpensTheStaminaDialogWhoseYesRefills) {
  prefs().setInt("TiLiNum", 0);
  run("tap #UIMain/n108");
  ASSERT_NE(rootChild("m_UI_UITiLi"), nullptr);
  run("tap m_UI_UITiLi/btnYes");
  EXPECT_EQ(stored(), 10);
  wait(0.1);
  EXPECT_EQ(rootChild("m_UI_UITiLi"), nullptr);
}

// The panel's "+" opens the same dialog with stamina left: its text claims no shortage.
TEST_F(Stamina, DialogTextHoldsWithStaminaLeft) {
  for (int stamina : {40, 65}) {
    prefs().setInt("TiLiNum", stamina);
    run("tap #UIMain/n108");
    auto dialog = rootChild("m_UI_UITiLi");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(find("m_UI_UITiLi/lblContent")->text().find("不够"), std::string::npos) << stamina;
    run("tap m_UI_UITiLi/btnNo");
    wait(0.1);
  }
}

// On a window's frames, which come a little after the seconds fall, inside a
// level, where the game draws every frame.
class StaminaOnADisplay : public GameFixture {};

TEST_F(StaminaOnADisplay, InsideALevelThePassesKeepTheWallClockOver600Passes) {
  startWith(options(), false, nullptr, std::make_unique<testing_support::DisplayClock>(3));
  wait(3);
  openChapter(1);
  run("tap **/glistLevels/[0]");
  wait(3);
  ASSERT_NE(engine().findObject("LevelController"), nullptr);
  const double entered = now();
  std::vector<double> passes;  // when the countdown moved
  std::int64_t countdown = data().getAwardTime();
  while (now() < entered + 600.5) {
    engine().tick();
    if (data().getAwardTime() == countdown) continue;
    countdown = data().getAwardTime();
    passes.push_back(now());
  }
  ASSERT_GE(passes.size(), 595u);
  constexpr double kLongestFrame = testing_support::DisplayClock::kFrame + 0.004;
  for (std::size_t k = 1; k < passes.size(); ++k) {
    ASSERT_NEAR(passes[k] - passes[0], static_cast<double>(k), kLongestFrame)
        << "pass " << k << " in the level";
  }
  EXPECT_EQ(data().getTiLi(), 55);  // 50, -5 for the level, +5 at about 298 s and 598 s
}

}  // namespace
