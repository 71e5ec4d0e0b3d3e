// A whole game on the virtual clock with a temporary data folder, driven
// through the headless driver as a player would.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/game_session.h"
#include "app/selector.h"
#include "desktop/pixels.h"
#include "engine/datetime.h"
#include "engine/host_bridge.h"
#include "engine/preferences.h"
#include "engine/temp_dir.h"
#include "shell/data_controller.h"
#include "shell/game_controller.h"
#include "shell/time_util.h"
#include "ui/ui.h"

class GameFixture : public ::testing::Test {
 protected:
  // Options of a test run: this fixture's data folder, the source tree's assets.
  app::Options options(engine::Platform platform = engine::Platform::Desktop,
                       const std::string& start = "2027-01-01 10:00:00", std::uint64_t seed = 1) const {
    app::Options o;
    o.dataDir = data_.path();
    o.assetsDir = VELMORA_SOURCE_DIR "/assets";
    o.seed = seed;
    o.start = start;
    o.platform = platform;
    return o;
  }

  // Starts (or restarts, keeping the data folder) the game with `o`. With
  // `recordHostCalls` every platform gets a host that records its calls, so a
  // call the game must not make shows; `store`, when given, replaces the data
  // folder's preferences; `clock` is the engine's.
  void startWith(const app::Options& o, bool recordHostCalls = false,
                 std::unique_ptr<engine::PreferencesStore> store = nullptr,
                 std::unique_ptr<engine::Clock> clock = std::make_unique<engine::VirtualClock>()) {
    stopGame();
    session_ = std::make_unique<app::GameSession>(o, std::move(clock));
    if (recordHostCalls && o.platform != engine::Platform::Android) {
      session_->engine().setHost(std::make_unique<engine::SimulatedAndroidHost>());
    }
    if (store) session_->engine().setPreferences(std::move(store));
    output_.str("");
    script_.clear();
    driver_ = std::make_unique<app::Driver>(*session_, output_);
    session_->start();
  }

  // Starts (or restarts, keeping the data folder) the game at `start` local time.
  void startGame(const std::string& start = "2027-01-01 10:00:00", bool openAllLevels = false,
                 engine::Platform platform = engine::Platform::Desktop) {
    app::Options o = options(platform, start);
    o.openAllLevels = openAllLevels;
    startWith(o);
  }

  void stopGame() {
    driver_.reset();
    session_.reset();
  }

  void TearDown() override { stopGame(); }

  // Runs one driver command and expects it to succeed.
  void run(const std::string& command) {
    script_ += command + "\n";
    ASSERT_TRUE(driver_->execute(command)) << command << "\n" << output_.str();
  }
  void wait(double seconds) {
    char line[40];
    std::snprintf(line, sizeof line, "wait %.17g\n", seconds);
    script_ += line;
    session_->engine().advance(seconds);
  }
  // The driver commands run since the game started, one a line (waits included).
  const std::string& script() const { return script_; }

  std::shared_ptr<ui::Object> find(const std::string& selector) {
    return app::findBySelector(ui::Root::instance(), selector);
  }
  std::shared_ptr<ui::Object> rootChild(const std::string& name) { return ui::Root::instance().findChild(name); }
  // The child of the root built from package item `item`, topmost first.
  std::shared_ptr<ui::Object> onRoot(const std::string& item) { return find("#" + item); }
  std::string output() const { return output_.str(); }
  bool printed(const std::string& fragment) const { return output_.str().find(fragment) != std::string::npos; }
  // How often `fragment` was printed.
  int count(const std::string& fragment) const {
    int n = 0;
    const std::string text = output();
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
  }
  void forget() { output_.str(""); }
  double now() { return session_->engine().time(); }
  template <class T>
  std::shared_ptr<T> findAs(const std::string& selector) {
    return std::dynamic_pointer_cast<T>(find(selector));
  }

  struct Line {
    double time = 0;
    std::string text;
  };
  // Printed lines, split from their time stamps, whose text starts with `prefix`.
  std::vector<Line> lines(const std::string& prefix = "") const {
    std::vector<Line> result;
    std::istringstream in(output_.str());
    std::string line;
    while (std::getline(in, line)) {
      const auto space = line.find(' ');
      if (space == std::string::npos) continue;
      Line entry{std::stod(line.substr(0, space)), line.substr(space + 1)};
      if (entry.text.rfind(prefix, 0) == 0) result.push_back(entry);
    }
    return result;
  }
  std::vector<std::string> texts(const std::string& prefix = "") const {
    std::vector<std::string> result;
    for (const Line& line : lines(prefix)) result.push_back(line.text);
    return result;
  }
  // Times at which exactly `text` was printed.
  std::vector<double> times(const std::string& text) const {
    std::vector<double> result;
    for (const Line& line : lines(text)) {
      if (line.text == text) result.push_back(line.time);
    }
    return result;
  }

  // The screen written to `file` by the driver's screenshot command and read back; null when unreadable.
  desktop::SurfacePtr screenshot(const std::filesystem::path& file) {
    run("screenshot " + file.string());
    return desktop::testing::readPicture(file);
  }
  // Share of the pixels where `selector` stands that change in `picture`, a screenshot of the
  // screen as it is, when that object is hidden: 0 when the picture does not show it.
  double shownShare(SDL_Surface* picture, const std::string& selector) {
    const auto object = find(selector);
    if (!object) return 0;
    return desktop::testing::shownShare(picture, *object,
                                        [&] { return screenshot(data_.path() / "without.png"); });
  }

  engine::Engine& engine() { return session_->engine(); }
  engine::PreferencesStore& prefs() { return session_->engine().preferences(); }
  shell::DataController& data() { return *shell::DataController::inst; }
  shell::GameController& game() { return *shell::GameController::inst; }

  // From the title page of the main menu to the level list of a chapter.
  void openChapter(int chapter) {
    run("tap **/btnStart");
    wait(0.5);
    run(chapter == 1 ? "tap **/btnStartChapter1" : "tap **/btnStartChapter2");
    wait(0.5);
  }

  testing_support::TempDir data_;
  std::ostringstream output_;
  std::string script_;
  std::unique_ptr<app::GameSession> session_;
  std::unique_ptr<app::Driver> driver_;
};
