// Unix seconds, the new-day test and Timer.Schedule, in UTC+8.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/datetime.h"
#include "engine/engine.h"
#include "shell/prefs.h"
#include "shell/time_util.h"
#include "shell/timer.h"

using shell::DayHelper;
using shell::Prefs;
using shell::Timer;
using shell::UnixTimeUtil;

namespace {

using engine::LocalDateTime;

// Gives each test a fresh engine whose wall clock can be set to a chosen local time.
class TimeUtil : public ::testing::Test {
 protected:
  // In the POSIX notation of TZ a minus sign means east of Greenwich, so CST-8 is UTC+8. The local
  // times below depend on it, and a failed assertion here keeps the test body from running.
  void SetUp() override { ASSERT_STREQ(std::getenv("TZ"), "CST-8"); }
  void setNow(const LocalDateTime& now) {
    engine_.setWallClock(std::make_unique<engine::VirtualWallClock>(engine_.clock(), engine::fromLocal(now)));
  }
  engine::Engine engine_;
};

// Second 0 is 08:00 local time on 1 January 1970, so 09:00 is one hour later, or 3600 seconds.
TEST_F(TimeUtil, LocalEpochIsZeroAndHoursCount) {
  const LocalDateTime localEpoch = engine::toLocal(0);
  EXPECT_EQ(localEpoch, (LocalDateTime{1970, 1, 1, 8, 0, 0}));
  EXPECT_EQ(UnixTimeUtil::DateTimeToUnixTime(localEpoch), 0);
  EXPECT_EQ(UnixTimeUtil::DateTimeToUnixTime({1970, 1, 1, 9, 0, 0}), 3600);
  EXPECT_EQ(UnixTimeUtil::UnixTimeToDateTime(3600), (LocalDateTime{1970, 1, 1, 9, 0, 0}));
}

// A signed 32-bit count of seconds ends in January 2038, so a date in 2040 shows that nothing on
// the way narrows the value.
TEST_F(TimeUtil, TimesBeyond2038RoundTrip) {
  const LocalDateTime late{2040, 6, 1, 12, 0, 0};
  const std::int64_t seconds = UnixTimeUtil::DateTimeToUnixTime(late);
  EXPECT_GT(seconds, std::int64_t{INT32_MAX});
  EXPECT_EQ(UnixTimeUtil::UnixTimeToDateTime(seconds), late);
}

TEST_F(TimeUtil, NegativeTimeIsRefused) {
  // The exception is caught by hand because its text is checked as well as its type.
  try {
    UnixTimeUtil::UnixTimeToDateTime(-1);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "time is out of range");
  }
}

TEST_F(TimeUtil, NewDayTable) {
  struct Case {
    LocalDateTime last;
    LocalDateTime now;
    bool newDay;
  };
  // The date decides, not the hours gone by: two minutes over midnight make a new day, while 23
  // hours and 58 minutes within one date do not.
  const Case cases[] = {
      {{2026, 12, 31, 23, 59, 0}, {2027, 1, 1, 0, 1, 0}, true},    // a minute, but a new date
      {{2027, 1, 1, 0, 1, 0}, {2027, 1, 1, 23, 59, 0}, false},     // same date
      {{2027, 1, 2, 10, 0, 0}, {2027, 1, 1, 10, 0, 0}, false},     // saved time in the future
      {{2027, 1, 1, 10, 0, 0}, {2027, 1, 5, 9, 0, 0}, true},       // days later
  };
  for (const Case& c : cases) {
    setNow(c.now);
    Prefs::QianDaoLastTime = std::to_string(UnixTimeUtil::DateTimeToUnixTime(c.last));
    EXPECT_EQ(DayHelper::aNewDay(), c.newDay) << engine::format(c.last, "yyyy-MM-dd HH:mm:ss");
  }
}

TEST_F(TimeUtil, UnreadableSavedTimeCountsAsANewDay) {
  setNow({2027, 1, 1, 12, 0, 0});
  // The last value has 23 digits, more than 64 bits can hold. An exception leaving aNewDay would
  // also fail the test.
  for (const char* saved : {"", "abc", "-5", "12x", "99999999999999999999999"}) {
    Prefs::QianDaoLastTime = saved;
    EXPECT_TRUE(DayHelper::aNewDay()) << "'" << saved << "'";
  }
}

// An empty component: Timer::Schedule just needs something to run on.
struct Host : engine::Component {};

TEST_F(TimeUtil, ScheduleRunsOnTheHostAndDiesWithIt) {
  auto& host = engine_.createObject("level").addComponent<Host>();
  auto& other = engine_.createObject("other").addComponent<Host>();
  // Stays at -1 if the callback does not run, which no frame number can be confused with.
  std::int64_t ranAt = -1;
  bool otherRan = false;
  Timer::Schedule(&host, 0.5f, [&] { ranAt = engine_.frameCount(); });
  Timer::Schedule(&other, 0.5f, [&] { otherRan = true; });
  // The object goes before the half second is over, so its callback must be dropped. The other one
  // runs at frame 30, as 0.5 seconds are 30 frames at 60 per second.
  other.gameObject().destroy();
  engine_.advance(1);
  EXPECT_EQ(ranAt, 30);
  EXPECT_FALSE(otherRan);
}

}  // namespace
