// Every way out of a level runs the dispose action and closes what the level
// opened, and what the shell opened over it: nothing of the room stays alive,
// and the live-object count is what the destination has when entered fresh.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "level_fixture.h"

namespace {

constexpr const char* kClear =
    "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\nshow **/Content/n86\ntap "
    "**/Content/n86\n"
    "wait 3.5\n";
constexpr const char* kFail = "show **/Content/n86\ntap **/Content/n86\nwait 3.5\n";
constexpr const char* kFirstTwoHints =
    "tap #UIQuestion/btnTip01\nwait 0.05\ntap #UIYes/btnClose\ntap #UIQuestion/btnTip02\nwait 0.05\n"
    "tap #UIYes/btnClose\n";
const std::string kHintsToThird = std::string(kFirstTwoHints) + "tap #UIQuestion/btnTip03\n";

enum class Destination { Main, SameLevel, NextLevel };

struct WayOut {
  const char* name;
  std::string steps;
  Destination destination;
};

const WayOut kWaysOut[] = {
    {"pause back", "tap **/BtnPause\ntap #UIPause/btnBack", Destination::Main},
    {"pause back while an item flies in", "tap **/Content/n90\ntap **/BtnPause\ntap #UIPause/btnBack",
     Destination::Main},
    {"pause restart", "tap **/BtnPause\ntap #UIPause/btnRestart", Destination::SameLevel},
    {"cleared back", std::string(kClear) + "tap #UIWin/btnBack", Destination::Main},
    {"cleared replay", std::string(kClear) + "tap #UIWin/btnReplay", Destination::SameLevel},
    {"cleared next", std::string(kClear) + "tap #UIWin/btnNext", Destination::NextLevel},
    {"failed back", std::string(kFail) + "tap #UILose/btnBack", Destination::Main},
    {"failed replay", std::string(kFail) + "tap #UILose/btnReplay", Destination::SameLevel},
    {"failed dialog third hint", std::string(kFail) + "tap #UILose/btnShowTips\n" + kHintsToThird,
     Destination::NextLevel},
    {"third hint", std::string("tap **/BtnQuestion\n") + kHintsToThird, Destination::NextLevel},
};

const char* sceneOf(Destination destination) {
  switch (destination) {
    case Destination::Main:
      return "Main";
    case Destination::SameLevel:
      return "Level_zhaokouzhao";
    case Destination::NextLevel:
      return "Level_shafaxiadekouzhao";
  }
  return "";
}

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

// Weak references to an object and everything under it.
void collect(const std::shared_ptr<ui::Object>& object, std::vector<std::weak_ptr<ui::Object>>& into) {
  into.push_back(object);
  if (auto component = std::dynamic_pointer_cast<ui::Component>(object)) {
    for (const auto& child : component->children()) collect(child, into);
  }
}

class WaysOut : public LevelFixture, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOut, LeaveNothingOfTheRoomAlive) {
  const WayOut& w = GetParam();
  boot();
  openChapter(1);
  wait(1);
  const std::size_t inMenu = ui::Object::liveCount();
  run("tap **/glistLevels/[0]");
  wait(kIntroCard);
  const std::size_t inLevel = ui::Object::liveCount();

  std::vector<std::weak_ptr<ui::Object>> room;
  collect(controller()->m_UI_LevelCurrentView, room);
  auto disposeRuns = std::make_shared<int>(0);
  auto dispose = controller()->DisposeCurrentLevel;
  controller()->DisposeCurrentLevel = [dispose, disposeRuns] {
    ++*disposeRuns;
    dispose();
  };
  play(w.steps);
  EXPECT_EQ(*disposeRuns, 1);
  // Before the scene changes every dialog the level opened is gone.
  for (const char* dialog : {"m_UI_UIPause", "UI_UIQuestion", "m_UI_UIWin"})
    EXPECT_EQ(rootChild(dialog), nullptr);
  EXPECT_EQ(onRoot("UILose"), nullptr);
  wait(3);
  for (const auto& weak : room) {
    auto object = weak.lock();
    EXPECT_TRUE(!object || object->isDisposed()) << object->name();
  }
  EXPECT_EQ(engine().activeSceneName(), sceneOf(w.destination));
  switch (w.destination) {
    case Destination::Main:
      EXPECT_EQ(ui::Object::liveCount(), inMenu);
      break;
    case Destination::SameLevel:
      EXPECT_EQ(ui::Object::liveCount(), inLevel);
      break;
    case Destination::NextLevel:
      // Leaving the next level as well brings the count back to the menu's.
      play("tap **/BtnPause\ntap #UIPause/btnBack\nwait 3");
      EXPECT_EQ(ui::Object::liveCount(), inMenu);
      break;
  }
}

// The shell's dialogs opened over the level cover the way out's last button,
// so its click is given to the button itself.
TEST_P(WaysOut, CloseTheShellsDialogsOpenedOverTheLevel) {
  std::string steps = GetParam().steps;
  while (steps.ends_with('\n')) steps.pop_back();
  const auto split = steps.rfind('\n');
  ASSERT_NE(split, std::string::npos);
  const std::string lastTap = steps.substr(split + 1);
  ASSERT_TRUE(lastTap.starts_with("tap ")) << lastTap;
  bootInto(1);
  play(steps.substr(0, split));

  const auto before = ui::Root::instance().children();
  game().showTips(1);
  game().ShowTiLINotEnough();
  game().showMessage("notice", "ItemsMoreThanFour");
  game().showYNMessage2(
      "notice", "areYouSureToDropIt", [] {}, [] {});
  game().ShowNewDayReward();
  std::vector<std::shared_ptr<ui::Object>> dialogs;
  for (const auto& child : ui::Root::instance().children()) {
    if (std::find(before.begin(), before.end(), child) == before.end()) dialogs.push_back(child);
  }
  ASSERT_EQ(dialogs.size(), 5u);

  auto button = find(lastTap.substr(4));
  ASSERT_NE(button, nullptr) << lastTap;
  button->dispatchEvent(ui::events::kClick);
  for (const auto& dialog : dialogs) EXPECT_TRUE(dialog->isDisposed()) << dialog->itemName();
  wait(3);
  EXPECT_EQ(engine().activeSceneName(), sceneOf(GetParam().destination));
  EXPECT_EQ(count("scene: Level_zhaokouzhao"), GetParam().destination == Destination::SameLevel ? 2 : 1);
  for (const auto& dialog : dialogs) EXPECT_EQ(dialog->parent(), nullptr) << dialog->itemName();
}

INSTANTIATE_TEST_SUITE_P(Levels, WaysOut, ::testing::ValuesIn(kWaysOut), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

class ShellDialogsOverALevel : public LevelFixture {};

// Level 12: with hints 1 and 2 unlocked the bed fails; hint 1 opened as it
// does stays under the failed dialog, whose hints then move on to level 13.
TEST_F(ShellDialogsOverALevel, TheHintTextUnderTheFailedDialogGoesByTheThirdHint) {
  bootInto(12);
  play(std::string("tap **/BtnQuestion\n") + kFirstTwoHints + "tap #UIQuestion/btnClose");
  play(
      "show **/Content/n133\ntap **/Content/n133\nwait 0.1\ntap **/BtnQuestion\ntap #UIQuestion/btnTip01\n"
      "wait 4.6");
  auto hintText = onRoot("UIYes");
  ASSERT_NE(hintText, nullptr);
  ASSERT_NE(onRoot("UILose"), nullptr);
  play("tap #UILose/btnShowTips\ntap #UIQuestion/btnTip03");
  EXPECT_TRUE(hintText->isDisposed());
  wait(3);
  EXPECT_EQ(engine().activeSceneName(), "Level_guanqia13");
  EXPECT_EQ(onRoot("UIYes"), nullptr);
}

// A hint text falls due a frame after its button; when the level was left in
// between, it never shows.
TEST_F(ShellDialogsOverALevel, AHintTextDueAfterTheWayOutDoesNotShow) {
  bootInto(1);
  run("tap **/BtnQuestion");
  find("#UIQuestion/btnTip01")->dispatchEvent(ui::events::kClick);
  hud().m_BtnPause->dispatchEvent(ui::events::kClick);
  find("#UIPause/btnBack")->dispatchEvent(ui::events::kClick);
  wait(0.1);
  EXPECT_EQ(onRoot("UIYes"), nullptr);
  wait(3);
  EXPECT_EQ(engine().activeSceneName(), "Main");
  EXPECT_EQ(onRoot("UIYes"), nullptr);
}

}  // namespace
