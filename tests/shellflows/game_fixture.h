// A whole game on the virtual clock with a temporary data folder, driven
// through the headless driver as a player would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "app/game_session.h"
#include "app/selector.h"
#include "engine/datetime.h"
#include "engine/preferences.h"
#include "engine/temp_dir.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "shell/time_util.h"
#include "ui/ui.h"

class GameFixture : public ::testing::Test {
 protected:
  // Starts (or restarts, keeping the data folder) the game at `start` local time.
  void startGame(const std::string& start = "2027-01-01 10:00:00", bool openAllLevels = false,
                 engine::Platform platform = engine::Platform::Desktop) {
    stopGame();
    app::Options options;
    options.dataDir = data_.path();
    options.assetsDir = VELMORA_SOURCE_DIR "/assets";
    options.seed = 1;
    options.start = start;
    options.openAllLevels = openAllLevels;
    options.platform = platform;
    session_ = std::make_unique<app::GameSession>(options, true);
    output_.str("");
    driver_ = std::make_unique<app::Driver>(*session_, output_);
    session_->start();
  }

  void stopGame() {
    driver_.reset();
    session_.reset();
  }

  void TearDown() override { stopGame(); }

  // Runs one driver command and expects it to succeed.
  void run(const std::string& command) { ASSERT_TRUE(driver_->execute(command)) << command << "\n" << output_.str(); }
  void wait(double seconds) { session_->engine().advance(seconds); }

  std::shared_ptr<ui::Object> find(const std::string& selector) {
    return app::findBySelector(ui::Root::instance(), selector);
  }
  std::shared_ptr<ui::Object> rootChild(const std::string& name) { return ui::Root::instance().findChild(name); }
  // The child of the root built from package item `item`, topmost first.
  std::shared_ptr<ui::Object> onRoot(const std::string& item) { return find("#" + item); }
  std::string output() const { return output_.str(); }
  bool printed(const std::string& fragment) const { return output_.str().find(fragment) != std::string::npos; }

  engine::Engine& engine() { return session_->engine(); }
  engine::PreferencesStore& prefs() { return session_->engine().preferences(); }
  DataController& data() { return *DataController::inst; }
  GameController& game() { return *GameController::inst; }

  // From the title page of the main menu to the level list of a chapter.
  void openChapter(int chapter) {
    run("tap **/btnStart");
    wait(0.5);
    run(chapter == 1 ? "tap **/btnStartChapter1" : "tap **/btnStartChapter2");
    wait(0.5);
  }

  testing_support::TempDir data_;
  std::ostringstream output_;
  std::unique_ptr<app::GameSession> session_;
  std::unique_ptr<app::Driver> driver_;
};
