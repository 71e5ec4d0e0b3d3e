/*
 * Checks the conversions between Unix seconds and local calendar readings, the zone-free calendar
 * arithmetic, the text formatting and parsing, and the two wall clocks. Tests that depend on the
 * zone use a fixture which ends them early unless TZ holds the expected value; the plain TEST
 * suites do not need it. Expected values are mostly written out as literals, so an error that
 * cancels itself out in a round trip still shows.
 */
#include "engine/datetime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/clock.h"

namespace engine {
namespace {

// Local times below are for UTC+8, the zone the test main sets.
class DateTime : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so a wrong zone gives one clear message
  // instead of many wrong hours. In TZ syntax the sign is reversed: CST-8 lies eight hours east of
  // UTC.
  void SetUp() override {
    const char* zone = std::getenv("TZ");
    ASSERT_TRUE(zone != nullptr && std::strcmp(zone, "CST-8") == 0) << "the test main sets TZ=CST-8";
  }
};

// 19782 whole days plus 57540 s, which is 15:59:00 UTC. Two minutes more cross both midnight and
// the end of a leap February.
constexpr std::int64_t kLeapDayEvening = 1709222340;  // 2024-02-29 23:59:00 local

void stepSeconds(VirtualClock& clock, int seconds) {
  for (int i = 0; i < seconds * VirtualClock::kFramesPerSecond; ++i) clock.stepFrame();
}

TEST_F(DateTime, ToLocalAndFromLocalTable) {
  struct Case {
    std::int64_t unix;
    LocalDateTime local;
  };
  // The instant -1 is an ordinary time before the epoch, 23:59:59 UTC on the last day of 1969, so
  // fromLocal() returning -1 is a result and not an error mark.
  const Case cases[] = {
      {0, {1970, 1, 1, 8, 0, 0}},
      {-1, {1970, 1, 1, 7, 59, 59}},
      {1577836800, {2020, 1, 1, 8, 0, 0}},
      {kLeapDayEvening, {2024, 2, 29, 23, 59, 0}},
      {1704038370, {2023, 12, 31, 23, 59, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unix);
    EXPECT_EQ(toLocal(c.unix), c.local);
    EXPECT_EQ(fromLocal(c.local), c.unix);
  }
}

TEST_F(DateTime, RoundTripsOverManyInstants) {
  // The step is 12342 + 13 = 12355 s. It does not divide a day, so the time of day shifts from day
  // to day while the 400 days pass every month end.
  for (std::int64_t t = 1600000000; t < 1600000000 + 400 * 86400; t += 86400 / 7 + 13) {
    ASSERT_EQ(fromLocal(toLocal(t)), t);
  }
}

TEST_F(DateTime, DayEdgesRollOver) {
  struct Case {
    LocalDateTime before;
    LocalDateTime after;
  };
  const Case cases[] = {
      {{2024, 2, 29, 23, 59, 0}, {2024, 3, 1, 0, 1, 0}},   // leap day
      {{2023, 2, 28, 23, 59, 0}, {2023, 3, 1, 0, 1, 0}},   // no leap day
      {{2023, 12, 31, 23, 59, 0}, {2024, 1, 1, 0, 1, 0}},  // new year
      {{2024, 4, 30, 23, 59, 0}, {2024, 5, 1, 0, 1, 0}},   // 30-day month
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(format(c.before, "yyyy-MM-dd HH:mm:ss"));
    // The same two minutes are checked three ways: through the zone, as naive seconds, and as a
    // day number that must grow by exactly 1 even across a month or year end.
    EXPECT_EQ(toLocal(fromLocal(c.before) + 120), c.after);
    EXPECT_EQ(naiveSeconds(c.after) - naiveSeconds(c.before), 120);
    EXPECT_EQ(daysFromCivil(c.after.year, c.after.month, c.after.day) -
                  daysFromCivil(c.before.year, c.before.month, c.before.day),
              1);
  }
}

TEST_F(DateTime, FromLocalNormalisesOverflowingFields) {
  // Day 32 of January carries into 1 February, and second -1 borrows back through midnight into 29
  // February.
  EXPECT_EQ(toLocal(fromLocal({2024, 1, 32, 0, 0, 0})), (LocalDateTime{2024, 2, 1, 0, 0, 0}));
  EXPECT_EQ(toLocal(fromLocal({2024, 3, 1, 0, 0, -1})), (LocalDateTime{2024, 2, 29, 23, 59, 59}));
}

TEST(DaysFromCivil, MatchesKnownDayNumbers) {
  struct Case {
    int y, m, d;
    std::int64_t days;
  };
  // Day 0 is 1 January 1970 and earlier days are negative. The years 1600 and 2000 are leap years
  // while 2100 is not, so the century rule is covered too.
  const Case cases[] = {
      {1970, 1, 1, 0},       {1969, 12, 31, -1},  {2000, 2, 29, 11016},  {2000, 3, 1, 11017},
      {2024, 12, 31, 20088}, {2100, 3, 1, 47541}, {1600, 3, 1, -135080}, {1, 1, 1, -719162},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(daysFromCivil(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(FromNaiveSeconds, InvertsNaiveSecondsAcrossEdges) {
  // The second case is naive second -1, where division must round down to day -1 and not towards
  // zero. The last is 2^31 seconds, one more than a signed 32-bit count can hold.
  const LocalDateTime cases[] = {
      {1970, 1, 1, 0, 0, 0}, {1969, 12, 31, 23, 59, 59}, {2000, 2, 29, 12, 30, 1},
      {2000, 3, 1, 0, 0, 0}, {2026, 12, 31, 23, 59, 0},  {2100, 2, 28, 8, 0, 0},
      {1600, 3, 1, 0, 0, 0}, {2038, 1, 19, 3, 14, 8},
  };
  for (const LocalDateTime& c : cases) {
    EXPECT_EQ(fromNaiveSeconds(naiveSeconds(c)), c) << format(c, "yyyy-MM-dd HH:mm:ss");
  }
}

TEST_F(DateTime, NaiveSecondsIgnoresTheZone) {
  // For UTC+8 the local wall reading is eight hours ahead of Unix time.
  for (std::int64_t t : {std::int64_t{0}, std::int64_t{1577836800}, kLeapDayEvening}) {
    EXPECT_EQ(naiveSeconds(toLocal(t)) - t, 8 * 3600) << t;
  }
}

TEST(FormatDateTime, Table) {
  const LocalDateTime time{2024, 3, 5, 7, 8, 9};
  struct Case {
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"yyyy-MM-dd", "2024-03-05"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"},
      {"dd/MM/yyyy", "05/03/2024"},
      {"at HH:mm", "at 07:08"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(format(time, c.pattern), c.expected) << c.pattern;
  // A year below 1000 is padded to four digits.
  EXPECT_EQ(format({987, 12, 31, 23, 59, 59}, "yyyy-MM-dd HH:mm:ss"), "0987-12-31 23:59:59");
}

TEST(ParseDateTime, AcceptsBothShapes) {
  struct Case {
    const char* text;
    LocalDateTime expected;
  };
  const Case cases[] = {
      {"2024-03-05 07:08:09", {2024, 3, 5, 7, 8, 9}},     {"2024-03-05", {2024, 3, 5, 0, 0, 0}},
      {"2024-02-29 23:59:59", {2024, 2, 29, 23, 59, 59}}, {"2000-02-29", {2000, 2, 29, 0, 0, 0}},
      {"1999-12-31 00:00:00", {1999, 12, 31, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto parsed = parseLocalDateTime(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
    // Ten characters is the length of the date-only shape, whose time fields are expected to be
    // midnight.
    const char* pattern = std::strlen(c.text) == 10 ? "yyyy-MM-dd" : "yyyy-MM-dd HH:mm:ss";
    EXPECT_EQ(format(*parsed, pattern), c.text);
  }
}

TEST(ParseDateTime, RejectsMalformedOrImpossible) {
  // Besides wrong shapes, the list has a sign and spaces that lenient number readers accept, days
  // missing from their month, hour 24 and second 60.
  const char* cases[] = {
      "",
      "2024-3-05",
      "2024-03-05T07:08:09",
      "2024-03-05 07:08",
      "2024-03-05 07:08:09 ",
      " 2024-03-05",
      "2024/03/05",
      "+024-03-05",
      "2024-0a-05",
      "2024-13-01",
      "2024-00-10",
      "2024-04-31",
      "2023-02-29",
      "1900-02-29",
      "2024-01-00",
      "2024-01-01 24:00:00",
      "2024-01-01 23:60:00",
      "2024-01-01 23:59:60",
  };
  for (const char* text : cases) EXPECT_FALSE(parseLocalDateTime(text).has_value()) << text;
}

TEST_F(DateTime, VirtualWallClockFollowsVirtualClock) {
  VirtualClock clock;
  VirtualWallClock wall(clock, kLeapDayEvening);
  EXPECT_EQ(wall.unixNow(), kLeapDayEvening);

  // Only whole seconds count.
  for (int i = 0; i < VirtualClock::kFramesPerSecond - 1; ++i) clock.stepFrame();
  EXPECT_EQ(wall.unixNow(), kLeapDayEvening);
  clock.stepFrame();
  EXPECT_EQ(wall.unixNow(), kLeapDayEvening + 1);

  // Together with the second already counted this makes 120 s after 23:59:00.
  stepSeconds(clock, 119);
  EXPECT_EQ(wall.localNow(), (LocalDateTime{2024, 3, 1, 0, 1, 0}));

  // Only the start is replaced; the 120 s that the virtual clock has run still count.
  wall.setStart(0);
  EXPECT_EQ(wall.unixNow(), 120);
  EXPECT_EQ(wall.localNow(), (LocalDateTime{1970, 1, 1, 8, 2, 0}));
}

TEST(SystemWallClock, ReadsTheSystemTime) {
  // Read from the same clock: time() takes a coarser one that can lag a second boundary by a tick.
  const auto seconds = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  SystemWallClock wall;
  const std::int64_t before = seconds();
  const std::int64_t now = wall.unixNow();
  const std::int64_t after = seconds();
  // The reading is bracketed, as an equality check would fail whenever a second turns between two
  // reads.
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

}  // namespace
}  // namespace engine
