/*
 * Turns analytics calls into one-line descriptions or JSON lines, kept in memory or appended to a
 * file. Each public call of the client fills an AnalyticsCall and passes it to submit, which
 * stamps it with the started state, tells the listener and then hands it to the subclass's record.
 * The app key is shortened before it enters the call, so neither the listener nor a recorder gets
 * it whole.
 */
#include "engine/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/log.h"
#include "engine/regular_file.h"

namespace engine {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // …
constexpr std::size_t kShownKeyCharacters = 4;

const char* callName(AnalyticsCall::Kind kind) {
  using Kind = AnalyticsCall::Kind;
  switch (kind) {
    case Kind::Start: return "start";
    case Kind::Log: return "log";
    case Kind::Event: return "event";
    case Kind::LevelStart: return "level-start";
    case Kind::LevelFinish: return "level-finish";
    case Kind::LevelFail: return "level-fail";
    case Kind::UserLevel: return "user-level";
  }
  return "event";
}

AnalyticsCall callOf(AnalyticsCall::Kind kind, const std::string& text = {}) {
  AnalyticsCall call;
  call.kind = kind;
  call.text = text;
  return call;
}

// UTF-8 bytes after the first of a character have the form 10xxxxxx: 0xA6 & 0xC0 is 0x80, while
// 'a' (0x61) gives 0x40.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Whether the file is empty or its last byte ends a line.
bool endsALine(int fd) {
  struct stat status {};
  // When the size is unknown the file counts as ending a line, so record adds no line break.
  if (::fstat(fd, &status) != 0 || status.st_size == 0) return true;
  char last = 0;
  // pread needs a descriptor open for reading, which is why record opens the file with O_RDWR.
  return ::pread(fd, &last, 1, status.st_size - 1) == 1 && last == '\n';
}

// A write may take only part of the bytes, so the rest is offered again until none is left. On
// failure, part of the text may already be in the file.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A result of 0 also counts as failure; retrying it could loop for ever.
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string redactKey(const std::string& key) {
  // Counts characters, not bytes, so a multi-byte character is never cut.
  std::size_t characters = 0;
  std::size_t end = 0;
  while (end < key.size() && characters < kShownKeyCharacters) {
    ++end;
    while (end < key.size() && isContinuationByte(key[end])) ++end;
    ++characters;
  }
  // A key of four characters or fewer would be shown in full, so only the ellipsis is returned:
  // "abcde" gives "abcd…", but "abcd" gives just "…".
  bool wholeKey = end >= key.size();
  return (wholeKey ? std::string() : key.substr(0, end)) + kEllipsis;
}

std::string describe(const AnalyticsCall& call) {
  using Kind = AnalyticsCall::Kind;
  std::string name = callName(call.kind);
  switch (call.kind) {
    case Kind::Start: return name + " " + call.key + " " + call.channel;
    case Kind::Log: return name + (call.enabled ? " on" : " off");
    case Kind::UserLevel: return name + " " + std::to_string(call.number);
    case Kind::Event:
    case Kind::LevelStart:
    case Kind::LevelFinish:
    case Kind::LevelFail: return name + " " + call.text;
  }
  return name;
}

void AnalyticsClient::start(const std::string& appKey, const std::string& channel) {
  AnalyticsCall call = callOf(AnalyticsCall::Kind::Start);
  call.key = redactKey(appKey);
  call.channel = channel;
  submit(std::move(call));
  // Set after submit, so the first start call is itself recorded with started false and the calls
  // after it with true.
  started_ = true;
}

void AnalyticsClient::setLogEnabled(bool enabled) {
  AnalyticsCall call = callOf(AnalyticsCall::Kind::Log);
  call.enabled = enabled;
  submit(std::move(call));
}

void AnalyticsClient::event(const std::string& id) { submit(callOf(AnalyticsCall::Kind::Event, id)); }

void AnalyticsClient::levelStart(const std::string& level) {
  submit(callOf(AnalyticsCall::Kind::LevelStart, level));
}

void AnalyticsClient::levelFinish(const std::string& level) {
  submit(callOf(AnalyticsCall::Kind::LevelFinish, level));
}

void AnalyticsClient::levelFail(const std::string& level) {
  submit(callOf(AnalyticsCall::Kind::LevelFail, level));
}

void AnalyticsClient::setUserLevel(int level) {
  AnalyticsCall call = callOf(AnalyticsCall::Kind::UserLevel);
  call.number = level;
  submit(std::move(call));
}

int AnalyticsClient::setListener(std::function<void(const std::string& line)> listener) {
  return listener_.set(std::move(listener));
}

// The started state is taken before the listener runs, so a listener that calls start does not
// change this call. Calls made from the listener are recorded ahead of this one.
void AnalyticsClient::submit(AnalyticsCall call) {
  call.started = started_;
  listener_.notify(describe(call));
  record(call);
}

void RecordingAnalytics::record(const AnalyticsCall& call) { lines_.push_back(describe(call)); }

JsonlAnalytics::JsonlAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

// "level" is a text for the level calls but a number for the user level. The dump has no
// indentation and escapes line breaks inside texts, so each call stays on one line of the file.
std::string JsonlAnalytics::toJson(const AnalyticsCall& call) {
  using Kind = AnalyticsCall::Kind;
  nlohmann::ordered_json json;
  json["call"] = callName(call.kind);
  switch (call.kind) {
    case Kind::Start:
      json["key"] = call.key;
      json["channel"] = call.channel;
      break;
    case Kind::Log: json["enabled"] = call.enabled; break;
    case Kind::Event: json["id"] = call.text; break;
    case Kind::LevelStart:
    case Kind::LevelFinish:
    case Kind::LevelFail: json["level"] = call.text; break;
    case Kind::UserLevel: json["level"] = call.number; break;
  }
  json["started"] = call.started;
  // Texts may come from the host: bytes that are not UTF-8 become U+FFFD.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonlAnalytics::record(const AnalyticsCall& call) {
  std::string line = toJson(call) + "\n";
  // The file is opened anew for each call and closed on return, so a failed write does not stop
  // later calls from trying again. O_APPEND puts the text at the end.
  const RegularFile out(file_, O_RDWR | O_APPEND | O_CREAT);
  // A last line cut short (a full disk, a kill) is ended first.
  if (out.isOpen() && !endsALine(out.fd())) line.insert(line.begin(), '\n');
  if (out.isOpen() && writeAll(out.fd(), line)) return;
  // Warns once per object, however many calls fail.
  if (!warned_) {
    warned_ = true;
    logWarning("analytics: cannot write " + file_.string() + "; analytics calls that fail to write are lost");
  }
}

}  // namespace engine
