/*
 * Converts between local date-times and Unix seconds by one shift, the local reading of Unix time
 * 0, and tells by calendar day whether a new day has begun since the saved time.
 */
#include "shell/time_util.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "shell/decimal_text.h"
#include "shell/prefs.h"

namespace shell {

namespace {

std::int64_t localEpochNaive() { return engine::naiveSeconds(engine::toLocal(0)); }

std::int64_t dayNumber(const engine::LocalDateTime& t) { return engine::daysFromCivil(t.year, t.month, t.day); }

}  // namespace

std::int64_t UnixTimeUtil::DateTimeToUnixTime(const engine::LocalDateTime& dateTime) {
  return engine::naiveSeconds(dateTime) - localEpochNaive();
}

engine::LocalDateTime UnixTimeUtil::UnixTimeToDateTime(std::int64_t time) {
  if (time < 0) throw std::out_of_range("time is out of range");
  return engine::fromNaiveSeconds(localEpochNaive() + time);
}

bool DayHelper::aNewDay() {
  const engine::LocalDateTime today = engine::Engine::current().wallClock().localNow();
  const auto saved = parseDecimal(Prefs::QianDaoLastTime.get());
  // An unreadable or negative time counts as a new day; the negative one would make
  // UnixTimeToDateTime throw.
  if (!saved || *saved < 0) return true;
  const engine::LocalDateTime last = UnixTimeUtil::UnixTimeToDateTime(*saved);
  // Days count, not hours: 23:59 to 00:01 the next day gives 1.
  return dayNumber(today) - dayNumber(last) >= 1;
}

}  // namespace shell
