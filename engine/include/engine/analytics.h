// Analytics client: custom events, level reports and the user level. The
// application key never appears in full in any output.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/listener_slot.h"

namespace engine {

// The file JsonlAnalytics writes, in the data directory.
constexpr const char* kAnalyticsFileName = "analytics.jsonl";

// The first 4 characters of `key` followed by "…"; a key of 4 characters or
// fewer shows only "…".
std::string redactKey(const std::string& key);

// One call made on the client; `key` is already redacted.
struct AnalyticsCall {
  enum class Kind { Start, Log, Event, LevelStart, LevelFinish, LevelFail, UserLevel };
  Kind kind = Kind::Event;
  std::string key;      // Start
  std::string channel;  // Start
  std::string text;     // Event: the id; level reports: the level
  int number = 0;       // UserLevel
  bool enabled = false; // Log
  bool started = false; // whether start had been called before this call
};

// The call as one line: "start KEY CHANNEL", "log on", "log off", "event ID",
// "level-start N", "level-finish N", "level-fail N", "user-level N".
std::string describe(const AnalyticsCall& call);

// Calls made before start are kept like any other. Main thread.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  void start(const std::string& appKey, const std::string& channel);
  void setLogEnabled(bool enabled);
  void event(const std::string& id);
  void levelStart(const std::string& level);
  void levelFinish(const std::string& level);
  void levelFail(const std::string& level);
  void setUserLevel(int level);

  bool started() const { return started_; }
  // Told describe() of every call. Returns an id for removeListener.
  int setListener(std::function<void(const std::string& line)> listener);
  void removeListener(int id) { listener_.remove(id); }

 protected:
  // Where each call goes, after the listener.
  virtual void record(const AnalyticsCall& call) = 0;

 private:
  void submit(AnalyticsCall call);

  bool started_ = false;
  ListenerSlot<const std::string&> listener_;
};

// Keeps describe() of every call; for tests and the driver.
class RecordingAnalytics final : public AnalyticsClient {
 public:
  const std::vector<std::string>& lines() const { return lines_; }

 protected:
  void record(const AnalyticsCall& call) override;

 private:
  std::vector<std::string> lines_;
};

// Appends one compact JSON object per call to a file, e.g.
// {"call":"event","id":"ksbsai","started":false}; each line is written before
// the call returns and starts a line of its own, also after a line cut short.
// A failed write, or a file that is not a regular file, is logged once as a
// warning and never throws.
class JsonlAnalytics final : public AnalyticsClient {
 public:
  explicit JsonlAnalytics(std::filesystem::path file);
  const std::filesystem::path& file() const { return file_; }

  // The JSON line of a call, without the newline.
  static std::string toJson(const AnalyticsCall& call);

 protected:
  void record(const AnalyticsCall& call) override;

 private:
  std::filesystem::path file_;
  bool warned_ = false;
};

}  // namespace engine
