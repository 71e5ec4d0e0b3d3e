// Local date-times and Unix seconds for the saved time of the last new-day
// reward, and the new-day test. Times are 64-bit.
#pragma once

#include <cstdint>

#include "engine/datetime.h"

namespace shell {

struct UnixTimeUtil {
  // Whole seconds from the local epoch (1970-01-01 00:00 UTC in local time).
  static std::int64_t DateTimeToUnixTime(const engine::LocalDateTime& dateTime);
  // Throws std::out_of_range("time is out of range") for a negative time.
  static engine::LocalDateTime UnixTimeToDateTime(std::int64_t time);
};

struct DayHelper {
  // True when today's local date is after the date of "QianDaoLastTime". A
  // missing, unparsable or negative saved time counts as a new day.
  static bool aNewDay();
};

}  // namespace shell
