// Every way out of a level runs the dispose action and closes what the level
// opened: nothing of the room stays alive, and the live-object count is what
// the destination has when entered fresh.
#include <functional>

#include "level_fixture.h"

namespace {

constexpr const char* kClear =
    "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\nshow **/Content/n86\ntap "
    "**/Content/n86\n"
    "wait 3.5\n";
constexpr const char* kFail = "show **/Content/n86\ntap **/Content/n86\nwait 3.5\n";
constexpr const char* kHintsToThird =
    "tap #UIQuestion/btnTip01\nwait 0.05\ntap #UIYes/btnClose\ntap #UIQuestion/btnTip02\nwait 0.05\n"
    "tap #UIYes/btnClose\ntap #UIQuestion/btnTip03\n";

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
  switch (w.destination) {
    case Destination::Main:
      EXPECT_EQ(engine().activeSceneName(), "Main");
      EXPECT_EQ(ui::Object::liveCount(), inMenu);
      break;
    case Destination::SameLevel:
      EXPECT_EQ(engine().activeSceneName(), "Level_zhaokouzhao");
      EXPECT_EQ(ui::Object::liveCount(), inLevel);
      break;
    case Destination::NextLevel:
      EXPECT_EQ(engine().activeSceneName(), "Level_shafaxiadekouzhao");
      // Leaving the next level as well brings the count back to the menu's.
      play("tap **/BtnPause\ntap #UIPause/btnBack\nwait 3");
      EXPECT_EQ(ui::Object::liveCount(), inMenu);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, WaysOut, ::testing::ValuesIn(kWaysOut), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
