/*
 * Turns script lines into gestures, waits, host messages and queries on the running game, and
 * prints what the game reports meanwhile. run() reads a line at a time and hands it to execute(),
 * which picks a handler by the command word and the number of words. Handlers that touch the
 * screen find their object through touchable() and pass its centre to the finger functions, which
 * tick the engine. The listeners set up in the constructor print through the same print(), so
 * commands and game events come out in one stamped sequence. A handler reports failure by
 * returning fail(), and the first false ends the run.
 */
#include "app/driver.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>

#include "app/finger.h"
#include "app/game_files.h"
#include "app/offscreen_module.h"
#include "app/selector.h"
#include "engine/analytics.h"
#include "engine/audio.h"
#include "engine/host_bridge.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace app {

namespace {

// Waited after each arrow tap in show(), so that the next look at the object sees its position
// after the move.
constexpr double kPanSettle = 0.6;   // seconds for a panel change to finish
constexpr int kMaxPans = 4;
constexpr int kMaxWaitSeconds = 86400;  // one day of virtual time

enum class LineRead { Line, End, TooLong };

// The next line of `in`, without its line break, in `line`; TooLong once it
// holds Driver::kMaxLineLength bytes without ending, before reading more.
LineRead readLine(std::istream& in, std::string& line) {
  // The line break is tested before the length, so a line of exactly 4096 bytes still passes and
  // the 4097th byte gives TooLong. A last line without a break is returned as Line, and the next
  // call then gives End.
  line.clear();
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') return LineRead::Line;
    if (line.size() == Driver::kMaxLineLength) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  return line.empty() ? LineRead::End : LineRead::Line;
}

// Plain decimal seconds ("3", "0.25", ".5") from 0 to kMaxWaitSeconds; no
// sign, exponent, hexadecimal, infinity or trailing text.
std::optional<double> parseSeconds(const std::string& text) {
  // from_chars alone would also take "-1", "inf" and "nan", so the characters are checked first:
  // "1.2.3" fails on its two points and "." on having no digit.
  const bool plain = text.find_first_not_of("0123456789.") == std::string::npos &&
                     std::count(text.begin(), text.end(), '.') <= 1 &&
                     text.find_first_of("0123456789") != std::string::npos;
  if (!plain) return std::nullopt;
  double seconds = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
  // The stop check refuses text that was only partly read. The upper limit is inclusive: "86400"
  // passes and "86400.5" does not.
  if (error != std::errc() || stop != end || seconds > kMaxWaitSeconds) return std::nullopt;
  return seconds;
}

// Without `rest`, splits the whole line at white space. With it, only the first `restAfter` words
// are split off and the remainder keeps its inner spacing: "host A.b one  two" with 2 gives
// {"host", "A.b"} and "one  two".
std::vector<std::string> words(const std::string& line, std::string* rest = nullptr, std::size_t restAfter = 0) {
  std::vector<std::string> result;
  std::istringstream in(line);
  std::string word;
  while (result.size() < restAfter && in >> word) result.push_back(word);
  if (rest) {
    std::getline(in >> std::ws, *rest);
    return result;
  }
  while (in >> word) result.push_back(word);
  return result;
}

}  // namespace

Driver::Driver(GameSession& session, std::ostream& out) : session_(session), out_(out) {
  engine::Engine& e = session_.engine();
  // Log text reaches the output through the sink below, with a time stamp, so the logger's own
  // stderr output is off while the driver lives.
  engine::Logger::instance().setStderrEnabled(false);
  logSink_ = engine::Logger::instance().addSink([this](engine::LogLevel level, const std::string& text) {
    const char* tag = level == engine::LogLevel::Info ? "log" : engine::toString(level);
    print(std::string(tag) + ": " + text);
  });
  analyticsListener_ =
      e.analytics().setListener([this](const std::string& line) { print("analytics: " + line); });
  hostListener_ = e.host().setCallListener([this](const std::string& method) { print("host: " + method); });
  // Unlike the other listeners this one adds no tag; the audio line is printed as it comes.
  audioListener_ = e.audio().setListener([this](const std::string& line) { print(line); });
  sceneListener_ = e.addSceneLoadedListener([this](const std::string& name) { print("scene: " + name); });
}

// Every callback holds `this`, so each is taken off before the driver goes. The session is used
// here and so must outlive the driver.
Driver::~Driver() {
  engine::Engine& e = session_.engine();
  e.analytics().removeListener(analyticsListener_);
  e.host().removeCallListener(hostListener_);
  e.audio().removeListener(audioListener_);
  e.removeSceneLoadedListener(sceneListener_);
  engine::Logger::instance().removeSink(logSink_);
  engine::Logger::instance().setStderrEnabled(true);
}

void Driver::print(const std::string& line) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f ", session_.engine().time());
  out_ << stamp << line << '\n';
  out_.flush();
}

// Returns false so that a handler can print and give up in one statement, as in `return
// fail(...)`.
bool Driver::fail(const std::string& what) {
  print("driver: error: " + what);
  return false;
}

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i) session_.engine().tick();
}

int Driver::run(std::istream& script) {
  session_.start();
  std::string line;
  std::size_t number = 0;
  // quit_ is tested before the read, so nothing after a quit command is taken from the script.
  for (LineRead read; !quit_ && (read = readLine(script, line)) != LineRead::End;) {
    ++number;
    if (read == LineRead::TooLong) {
      fail("line " + std::to_string(number) + " of the script is longer than " +
           std::to_string(kMaxLineLength) + " bytes");
      return 2;
    }
    // A "#" starts a comment only as the first character after blanks; in "tap panel/#item" it
    // belongs to the selector and the line runs.
    if (auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash) continue;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (!execute(line)) return 1;
  }
  // readLine() gives End for a broken stream as well as for the end of the script; bad() tells the
  // two apart.
  if (!script.bad()) return 0;
  fail("cannot read the script");
  return 1;
}

bool Driver::execute(const std::string& line) {
  // Each command is matched together with its word count, so "wait" without a number or "tap a b"
  // falls through to the unknown-command error at the bottom.
  auto parts = words(line);
  if (parts.empty()) return true;
  const std::string& command = parts[0];
  if (command == "wait" && parts.size() == 2) {
    const auto seconds = parseSeconds(parts[1]);
    if (!seconds) return fail("wait needs seconds from 0 to " + std::to_string(kMaxWaitSeconds) + ": " + parts[1]);
    session_.engine().advance(*seconds);
    return true;
  }
  if (command == "tap" && parts.size() == 2) return tap(parts[1]);
  if (command == "drag" && parts.size() == 3) return drag(parts[1], parts[2]);
  if (command == "show" && parts.size() == 2) return show(parts[1]);
  if (command == "host" && parts.size() >= 2) {
    std::string text;
    // Splits the line a second time, because `parts` has lost the spacing of the text. Without a
    // text, "host A.b" posts an empty string.
    auto head = words(line, &text, 2);
    return host(head[1], text);
  }
  if (command == "pref" && parts.size() == 2) return pref(parts[1]);
  if (command == "tree" && parts.size() <= 2) return tree(parts.size() == 2 ? parts[1] : "");
  if (command == "screenshot" && parts.size() == 2) return screenshot(parts[1]);
  if (command == "quit" && parts.size() == 1) {
    quit_ = true;
    return true;
  }
  return fail("unknown command: " + line);
}

// Gives null and fills `error` at the first check that fails: match, visibility, then position. A
// centre exactly on the root's edge still counts as on screen. The caller decides whether to print
// the error.
std::shared_ptr<ui::Object> Driver::touchable(const std::string& selector, std::string& error) {
  ui::Root& root = ui::Root::instance();
  auto object = findBySelector(root, selector);
  if (!object) {
    error = "nothing matches " + selector;
    return nullptr;
  }
  if (!shownOnRoot(*object)) {
    error = selector + " is not shown on the root";
    return nullptr;
  }
  const ui::Point centre = centreOnRoot(*object);
  if (centre.x < 0 || centre.y < 0 || centre.x > root.width() || centre.y > root.height()) {
    error = selector + " is off screen";
    return nullptr;
  }
  return object;
}

bool Driver::tap(const std::string& selector) {
  std::string error;
  auto object = touchable(selector, error);
  if (!object) return fail(error);
  tapAt(session_.engine(), centreOnRoot(*object));
  return true;
}

bool Driver::drag(const std::string& from, const std::string& to) {
  std::string error;
  auto source = touchable(from, error);
  if (!source) return fail(error);
  // Both ends are resolved before the finger goes down, so a missing target fails without leaving
  // a half-made drag.
  auto target = touchable(to, error);
  if (!target) return fail(error);
  dragBetween(session_.engine(), centreOnRoot(*source), centreOnRoot(*target));
  return true;
}

bool Driver::show(const std::string& selector) {
  ui::Root& root = ui::Root::instance();
  // Looks the object up afresh on each round, up to five looks with at most four arrow taps
  // between them. Only the horizontal centre counts: on a root 1000 wide, x = -200 taps the left
  // arrow, x = 1300 the right one, and x = 400 succeeds at once.
  for (int pan = 0; pan <= kMaxPans; ++pan) {
    auto object = findBySelector(root, selector);
    if (!object) return fail("nothing matches " + selector);
    const float x = centreOnRoot(*object).x;
    if (x >= 0 && x <= root.width()) return true;
    if (pan == kMaxPans) break;
    const std::string arrow = x < 0 ? "**/BtnLeft" : "**/BtnRight";
    std::string error;
    // Checked ahead of tap(), which would name only the arrow, so that the message also says which
    // object was being sought.
    if (!touchable(arrow, error)) return fail("cannot pan to " + selector + ": " + error);
    if (!tap(arrow)) return false;
    session_.engine().advance(kPanSettle);
  }
  return fail(selector + " cannot be brought on screen");
}

bool Driver::host(const std::string& target, const std::string& text) {
  // Both sides of the first point must be non-empty, so ".b" and "A." are refused, while "A.b.c"
  // gives object "A" and method "b.c".
  const auto dot = target.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
    return fail("host needs OBJECT.METHOD: " + target);
  }
  session_.engine().host().post(target.substr(0, dot), target.substr(dot + 1), text);
  frames(1);
  return true;
}

bool Driver::pref(const std::string& key) {
  engine::PreferencesStore& store = session_.engine().preferences();
  std::string value = "(missing)";
  if (store.hasKey(key)) {
    // The marker is passed as the default for getString(): when it comes back for a key that
    // exists, the value is read as an integer instead.
    const std::string kNotText = "\x01";
    const std::string text = store.getString(key, kNotText);
    value = text != kNotText ? text : std::to_string(store.getInt(key));
  }
  // A missing key is printed as "(missing)" and is no failure, so a script can query a key before
  // the game writes it.
  print("pref: " + key + " = " + value);
  return true;
}

bool Driver::tree(const std::string& selector) {
  ui::Root& root = ui::Root::instance();
  std::shared_ptr<ui::Object> object =
      selector.empty() ? std::static_pointer_cast<ui::Object>(root.shared_from_this()) : findBySelector(root, selector);
  if (!object) return fail("nothing matches " + selector);
  std::istringstream lines(describeTree(*object));
  std::string line;
  while (std::getline(lines, line)) print("tree: " + line);
  return true;
}

bool Driver::screenshot(const std::string& file) {
  ui::Root& root = ui::Root::instance();
  std::string error;
  // After a failed load the pointer stays null, so a later screenshot command executed on this
  // driver tries the module again.
  if (!screenshots_) screenshots_ = openScreenshots(gameFiles().offscreenModule.string(), error);
  if (!screenshots_) return fail("screenshot failed: " + error);
  // The picture takes its pixel size from the root's width and height, with any fraction cut off.
  if (!screenshots_->renderToPng(root, file, static_cast<int>(root.width()), static_cast<int>(root.height()),
                                 error)) {
    return fail("screenshot failed: " + error);
  }
  print("driver: screenshot " + file);
  return true;
}

}  // namespace app
