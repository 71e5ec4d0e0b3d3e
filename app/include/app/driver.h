// The headless driver: plays the game on the virtual clock from a script of
// player actions and prints what happens, one line per event, each line led by
// the virtual time in seconds.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "app/game_session.h"
#include "ui/screenshots.h"
#include "ui/ui.h"

namespace app {

class Driver {
 public:
  // Starts listening to the session's log, analytics, host calls, sounds and
  // scene loads; `out` receives every line.
  Driver(GameSession& session, std::ostream& out);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // The longest script line, in bytes without its line break.
  static constexpr std::size_t kMaxLineLength = 4096;

  // Starts the game and runs every command; 0 when all succeeded, else 1
  // after printing "driver: error: ..." for the failed command, or 2 after
  // printing it for a line longer than kMaxLineLength.
  int run(std::istream& script);
  // One command; false (with the error printed) when it failed. Sets `quit`.
  bool execute(const std::string& line);
  bool quitRequested() const { return quit_; }

  void print(const std::string& line);

 private:
  bool fail(const std::string& what);
  bool tap(const std::string& selector);
  bool drag(const std::string& from, const std::string& to);
  bool show(const std::string& selector);
  bool host(const std::string& target, const std::string& text);
  bool pref(const std::string& key);
  bool tree(const std::string& selector);
  bool screenshot(const std::string& file);
  // The object of `selector`, shown, on the root and with its centre on screen.
  std::shared_ptr<ui::Object> touchable(const std::string& selector, std::string& error);
  void frames(int count);

  GameSession& session_;
  std::ostream& out_;
  std::unique_ptr<ui::Screenshots> screenshots_;  // one canvas for the run, made on the first screenshot
  int logSink_ = 0;
  int analyticsListener_ = 0;
  int hostListener_ = 0;
  int audioListener_ = 0;
  int sceneListener_ = 0;
  bool quit_ = false;
};

}  // namespace app
