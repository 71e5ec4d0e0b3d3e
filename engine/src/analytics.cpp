#include "engine/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"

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

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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

void AnalyticsClient::submit(AnalyticsCall call) {
  call.started = started_;
  listener_.notify(describe(call));
  record(call);
}

void RecordingAnalytics::record(const AnalyticsCall& call) { lines_.push_back(describe(call)); }

JsonlAnalytics::JsonlAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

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
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
  }
  if (out) return;
  if (!warned_) {
    warned_ = true;
    logWarning("analytics: cannot write " + file_.string() + "; analytics calls that fail to write are lost");
  }
}

}  // namespace engine
