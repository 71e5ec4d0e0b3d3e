// Process-wide log with pluggable sinks. Text passes through unchanged.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* toString(LogLevel level);

using LogSink = std::function<void(LogLevel, const std::string&)>;

// The process log. Writes go to every sink in the order added; with no sink
// added, the default sink writes "level: text" lines to stderr.
class Logger {
 public:
  static Logger& instance();

  // Returns an id for removeSink. Sinks are called on the caller's thread.
  int addSink(LogSink sink);
  void removeSink(int id);
  // Turns the default stderr sink on or off (on at start).
  void setStderrEnabled(bool enabled);

  void write(LogLevel level, std::string_view text);

 private:
  Logger() = default;
  struct Entry { int id; LogSink sink; };
  std::vector<Entry> sinks_;
  int nextId_ = 1;
  bool stderrEnabled_ = true;
};

void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

// Collects log lines while alive; for tests. Silences stderr while it lives.
class LogRecorder {
 public:
  struct Line { LogLevel level; std::string text; };
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool contains(LogLevel level, std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  int sinkId_;
};

}  // namespace engine
