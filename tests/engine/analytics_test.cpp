/*
 * Drives the analytics clients through one fixed session and compares what they keep, write and
 * tell their listener. The recording client holds its lines in memory, while the JSONL client
 * appends one JSON record per call to a file in a temporary folder. Both give the listener the
 * same short text, so one list of expected lines serves both, and the file's records are checked
 * separately. Failure cases put a LogRecorder in place before the first call, so that it catches
 * the warning.
 */
#include "engine/analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "temp_dir.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;
using testing_support::TempDir;

constexpr const char* kKey = "0123456789abcdef01234567";

// Returns the lines without their newlines. A last line that lacks one is returned as well, and a
// file that cannot be opened gives an empty list.
Lines readLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every kind of call, in a fixed order; the events before start are kept.
void playSession(AnalyticsClient& client) {
  // These two calls come before start() on purpose: they must be recorded at once, marked as not
  // started, and not dropped or held back.
  client.event("ksbsai");
  client.levelStart("3");
  client.start(kKey, "App Store");
  client.setLogEnabled(true);
  client.event("spjhcgcj2");
  client.levelFinish("3");
  client.levelFail("4");
  client.setUserLevel(7);
  client.setLogEnabled(false);
}

// The listener's text has no started flag, so lines from before and after start() look alike here;
// only the JSON records tell them apart. The key is cut to its first four characters.
const Lines kSessionLines = {
    "event ksbsai",       "level-start 3",  "start 0123… App Store", "log on",
    "event spjhcgcj2",    "level-finish 3", "level-fail 4",          "user-level 7",
    "log off",
};

TEST(Analytics, RecordingKeepsOneLinePerCallAndTellsTheListener) {
  RecordingAnalytics client;
  Lines heard;
  client.setListener([&](const std::string& line) { heard.push_back(line); });
  EXPECT_FALSE(client.started());
  playSession(client);
  EXPECT_TRUE(client.started());
  EXPECT_EQ(client.lines(), kSessionLines);
  EXPECT_EQ(heard, kSessionLines);
}

TEST(Analytics, JsonlWritesExactLines) {
  TempDir dir;
  const auto file = dir.path() / kAnalyticsFileName;
  JsonlAnalytics client(file);
  Lines heard;
  client.setListener([&](const std::string& line) { heard.push_back(line); });
  playSession(client);

  // The flag gives the state before the call took effect, so the start record itself still says
  // false and the log record after it is the first with true.
  const Lines expected = {
      R"({"call":"event","id":"ksbsai","started":false})",
      R"({"call":"level-start","level":"3","started":false})",
      R"({"call":"start","key":"0123…","channel":"App Store","started":false})",
      R"({"call":"log","enabled":true,"started":true})",
      R"({"call":"event","id":"spjhcgcj2","started":true})",
      R"({"call":"level-finish","level":"3","started":true})",
      R"({"call":"level-fail","level":"4","started":true})",
      R"({"call":"user-level","level":7,"started":true})",
      R"({"call":"log","enabled":false,"started":true})",
  };
  EXPECT_EQ(readLines(file), expected);
  EXPECT_EQ(heard, kSessionLines);
}

// The file is read while the client is still alive, so a record left in a buffer until destruction
// would be missing here.
TEST(Analytics, JsonlLineIsOnDiskWhenTheCallReturnsAndAppends) {
  TempDir dir;
  const auto file = dir.write(kAnalyticsFileName, "{\"call\":\"event\",\"id\":\"old\",\"started\":true}\n");
  JsonlAnalytics client(file);
  client.event("chengjiu");
  EXPECT_EQ(readLines(file), (Lines{R"({"call":"event","id":"old","started":true})",
                                    R"({"call":"event","id":"chengjiu","started":false})"}));
}

// A line cut short (a full disk, a kill) is not appended onto: the next record starts a line of its own.
TEST(Analytics, JsonlStartsEachRecordOnAFreshLine) {
  const std::string record = R"({"call":"event","id":"chengjiu","started":false})";
  // A newline is put in front only when the file does not already end with one. An empty file gets
  // no blank first line, and the cut-off piece stays as it is on a line of its own.
  const struct {
    const char* before;
    Lines after;
  } cases[] = {
      {"", {record}},
      {"{\"call\":\"event\"}\n", {R"({"call":"event"})", record}},
      {"{\"call\":\"event\"}\n{\"call\":\"ev", {R"({"call":"event"})", R"({"call":"ev)", record}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto file = dir.write(kAnalyticsFileName, c.before);
    JsonlAnalytics client(file);
    client.event("chengjiu");
    EXPECT_EQ(readLines(file), c.after) << c.before;
  }
}

TEST(Analytics, JsonlEscapesTextsAndReplacesInvalidBytes) {
  TempDir dir;
  const auto file = dir.path() / kAnalyticsFileName;
  JsonlAnalytics client(file);
  // The raw newline must be escaped, or it would split the record over two lines. The byte FF
  // cannot occur in UTF-8 and becomes the replacement character.
  client.start(kKey, "a\"b\\c\n\xFF");
  EXPECT_EQ(readLines(file),
            Lines{R"({"call":"start","key":"0123…","channel":"a\"b\\c\n�","started":false})"});
}

TEST(Analytics, UnwritableFileWarnsOnceAndDoesNotThrow) {
  TempDir dir;
  // A regular file used as a parent folder makes every open fail whoever runs the test, which
  // permission bits would not do for root.
  const auto notADirectory = dir.write("plain", "x");
  JsonlAnalytics client(notADirectory / kAnalyticsFileName);
  Lines heard;
  client.setListener([&](const std::string& line) { heard.push_back(line); });
  LogRecorder recorder;

  EXPECT_NO_THROW(playSession(client));

  // The session makes nine calls, and only one warning may come of them.
  ASSERT_EQ(recorder.lines().size(), 1u);
  EXPECT_EQ(recorder.lines()[0].level, LogLevel::Warning);
  EXPECT_NE(recorder.lines()[0].text.find("plain"), std::string::npos);
  EXPECT_EQ(heard, kSessionLines);  // the listener still hears every call
  // Being started does not depend on the write: start() counts even though its record was lost.
  EXPECT_TRUE(client.started());
}

// Opening a FIFO for writing would wait for a reader for ever.
TEST(Analytics, AFileThatIsNotARegularFileIsRefusedAtOnceWithOneWarning) {
  TempDir dir;
  const auto file = dir.path() / kAnalyticsFileName;
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  JsonlAnalytics client(file);
  LogRecorder recorder;
  playSession(client);
  ASSERT_EQ(recorder.lines().size(), 1u);
  EXPECT_NE(recorder.lines()[0].text.find(file.string()), std::string::npos) << recorder.lines()[0].text;
  // The FIFO must still be there, so the client may not delete it and put a regular file in its
  // place.
  EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST(Analytics, KeyNeverAppearsInFull) {
  TempDir dir;
  const auto file = dir.path() / kAnalyticsFileName;
  JsonlAnalytics client(file);
  Lines heard;
  client.setListener([&](const std::string& line) { heard.push_back(line); });
  LogRecorder recorder;
  client.start(kKey, "huawei");

  std::ifstream in(file, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  ASSERT_EQ(heard.size(), 1u);
  // Five characters of the key are one more than may be shown, so finding "01234" means too much
  // got out; the second check makes sure the short form is there at all.
  for (const std::string& text : {written.str(), heard[0]}) {
    EXPECT_EQ(text.find("01234"), std::string::npos) << text;
    EXPECT_NE(text.find("0123…"), std::string::npos) << text;
  }
  // It does not matter whether anything was logged, only that no logged line gives the key away.
  for (const LogRecorder::Line& line : recorder.lines()) {
    EXPECT_EQ(line.text.find("01234"), std::string::npos) << line.text;
  }
}

// Keys longer than four characters show the first four and an ellipsis; shorter ones show the
// ellipsis alone. Characters are counted, not bytes: the last key has five characters in nine
// bytes, and a cut after four bytes would keep only two of its letters.
TEST(Analytics, RedactKeyTable) {
  struct Case {
    std::string key;
    std::string shown;
  };
  const Case cases[] = {
      {kKey, "0123…"},
      {"abcde", "abcd…"},
      {"abcd", "…"},  // four characters would be the whole key
      {"ab", "…"},
      {"", "…"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9…"},  // éééé is not cut
  };
  for (const Case& c : cases) EXPECT_EQ(redactKey(c.key), c.shown) << c.key;
}

}  // namespace
}  // namespace engine
