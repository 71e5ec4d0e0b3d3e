/*
 * Sends each log line to stderr, unless that is switched off, and then to the registered sinks.
 * The log functions share the one Logger, so a sink sees lines from the whole program. LogRecorder
 * is such a sink: it collects lines and keeps stderr quiet while it lives.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

const char* toString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

Logger& Logger::instance() {
  static Logger logger;
  return logger;
}

int Logger::addSink(LogSink sink) {
  int id = nextId_++;
  sinks_.push_back({id, std::move(sink)});
  return id;
}

void Logger::removeSink(int id) {
  std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

void Logger::setStderrEnabled(bool enabled) { stderrEnabled_ = enabled; }

void Logger::write(LogLevel level, std::string_view text) {
  // The view need not end in a null character, which both c_str() printing and the sinks' string
  // rely on.
  std::string line(text);
  if (stderrEnabled_) {
    std::fprintf(stderr, "%s: %s\n", toString(level), line.c_str());
  }
  // A copy, so that a sink may add or remove sinks while it runs.
  auto copy = sinks_;
  for (auto& entry : copy) entry.sink(level, line);
}

void logInfo(std::string_view text) { Logger::instance().write(LogLevel::Info, text); }
void logWarning(std::string_view text) { Logger::instance().write(LogLevel::Warning, text); }
void logError(std::string_view text) { Logger::instance().write(LogLevel::Error, text); }

LogRecorder::LogRecorder() {
  Logger::instance().setStderrEnabled(false);
  // The sink holds this, so the recorder must stay in place until its destructor removes the sink.
  sinkId_ = Logger::instance().addSink(
      [this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogRecorder::~LogRecorder() {
  Logger::instance().removeSink(sinkId_);
  Logger::instance().setStderrEnabled(true);
}

bool LogRecorder::contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

}  // namespace engine
