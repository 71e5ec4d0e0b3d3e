// A level of the real game on the virtual clock, entered from the main menu
// through the driver, with handles on its controller and its room.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UIVelmora/UI_UILevel.h"
#include "app/selector.h"
#include "engine/engine.h"
#include "levels/level_controller.h"
#include "shell/prefs.h"
#include "shell/time_util.h"
#include "shellflows/game_fixture.h"

class LevelFixture : public GameFixture {
 protected:
  static constexpr double kIntroCard = 2.7;  // menu tap to the level scene standing

  // Boots with every level open (simulated phone host, so analytics lines are
  // written) and no new-day reward pending; the main menu's title page shows.
  // `store`, when given, replaces the data folder's preferences.
  void boot(bool openAllLevels = true, std::unique_ptr<engine::PreferencesStore> store = nullptr) {
    app::Options o = options(engine::Platform::Android);
    o.openAllLevels = openAllLevels;
    startWith(o, false, std::move(store));
    wait(3);
    shell::Prefs::QianDaoLastTime =
        std::to_string(shell::UnixTimeUtil::DateTimeToUnixTime(engine().wallClock().localNow()));
  }

  // From the title page into level `level` through its chapter's level list;
  // level 21, which the menu answers with "coming soon", through the scene change.
  void enterLevel(int level) {
    if (level == 21) {
      game().ChangeSceneToLevel("21");
    } else if (level > 21) {
      openChapter(2);
      run("tap **/glistLevels2/[" + std::to_string(level - 21) + "]");
    } else {
      openChapter(1);
      run("tap **/glistLevels/[" + std::to_string(level - 1) + "]");
    }
    wait(kIntroCard);
    ASSERT_NE(controller(), nullptr) << output();
  }

  void bootInto(int level) {
    boot();
    enterLevel(level);
  }

  levels::LevelController* controller() {
    engine::GameObject* object = engine().findObject("LevelController");
    return object && !object->destroyed() ? object->getComponent<levels::LevelController>() : nullptr;
  }
  UIVelmora::UI_UILevel& hud() { return *controller()->m_UI; }
  bool blocked() { return controller()->m_block->visible(); }
  // The panel the room shows: 0 left, 1 middle, 2 right.
  int panel() { return controller()->m_sceneChange->selectedIndex(); }
  template <class Content>
  std::shared_ptr<Content> content() {
    return std::dynamic_pointer_cast<Content>(controller()->m_Content);
  }
  int backpackSize() { return hud().m_BackPack->numItems(); }
  std::string backpackNames() {
    std::string names;
    for (const auto& entry : hud().m_BackPack->children())
      names += (names.empty() ? "" : ",") + entry->name();
    return names;
  }
  // A plain backpack entry (no drag handler) that takes a slot.
  void addFiller(const std::string& name) {
    auto filler = ui::Packages::createObject("UIVelmora", "kouzhao");
    filler->setName(name);
    hud().m_BackPack->addItem(filler);
  }
  ui::Point centreOf(const std::string& selector) { return app::centreOnRoot(*find(selector)); }
  // Presses at `from` and moves the finger through `points` (root coordinates),
  // six frames a leg, without lifting it.
  void pressAndMove(ui::Point from, std::initializer_list<ui::Point> points) {
    ui::Root::instance().touchDown(0, from.x, from.y);
    engine().tick();
    last_ = from;
    for (const ui::Point& to : points) moveTo(to);
  }
  void moveTo(ui::Point to) {
    for (int i = 1; i <= 6; ++i) {
      const float t = i / 6.0f;
      ui::Root::instance().touchMove(0, last_.x + (to.x - last_.x) * t, last_.y + (to.y - last_.y) * t);
      engine().tick();
    }
    last_ = to;
  }
  void lift() {
    ui::Root::instance().touchUp(0, last_.x, last_.y);
    engine().tick();
  }
  ui::Point last_;

  // Runs every line of `script` (driver commands).
  void play(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.find_first_not_of(' ') != std::string::npos) run(line);
    }
  }
};

// A level whose room is of content class Room; with `Level` given, each test
// starts in that level.
template <class Room, int Level = 0>
class RoomFixture : public LevelFixture {
 protected:
  void SetUp() override {
    if (Level != 0) bootInto(Level);
  }
  // The room of the level standing; only while it stands.
  Room& room() { return *content<Room>(); }
};
