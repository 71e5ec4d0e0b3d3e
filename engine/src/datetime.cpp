/*
 * Converts between calendar fields, text and seconds, and supplies wall clocks that are real or
 * driven by an engine clock. toLocal and fromLocal follow the system's time zone, while
 * naiveSeconds and fromNaiveSeconds are pure arithmetic in which each day has 86400 seconds. The
 * naive pair rests on day counts from 1970-01-01, computed with years that begin in March.
 */
#include "engine/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/clock.h"

namespace engine {

namespace {

// The sign comes before the padding and does not count towards the width: -5 at width 4 gives
// "-0005". Longer numbers are not cut.
void appendPadded(std::string& out, int value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out.push_back('-');
  if (static_cast<int>(digits.size()) < width)
    out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

// Reads exactly `width` decimal digits at `pos`.
std::optional<int> readDigits(std::string_view text, std::size_t pos, std::size_t width) {
  // The caller must have checked that the text reaches pos + width, as there is no bounds check
  // here.
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string format(const LocalDateTime& dateTime, std::string_view pattern) {
  struct Field {
    std::string_view token;
    int LocalDateTime::*member;
    int width;
  };
  static constexpr Field kFields[] = {
      {"yyyy", &LocalDateTime::year, 4}, {"MM", &LocalDateTime::month, 2},  {"dd", &LocalDateTime::day, 2},
      {"HH", &LocalDateTime::hour, 2},   {"mm", &LocalDateTime::minute, 2}, {"ss", &LocalDateTime::second, 2},
  };
  std::string out;
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    bool matched = false;
    for (const Field& field : kFields) {
      // Tokens are case-sensitive, so MM is the month and mm the minute. Text that matches no
      // token is copied: "dd.MM." for 5 March gives "05.03.".
      if (pattern.substr(pos, field.token.size()) == field.token) {
        appendPadded(out, dateTime.*field.member, field.width);
        pos += field.token.size();
        matched = true;
        break;
      }
    }
    if (!matched) out.push_back(pattern[pos++]);
  }
  return out;
}

std::optional<LocalDateTime> parseLocalDateTime(std::string_view text) {
  constexpr std::string_view kDateShape = "0000-00-00";
  constexpr std::string_view kDateTimeShape = "0000-00-00 00:00:00";
  if (text.size() != kDateShape.size() && text.size() != kDateTimeShape.size()) {
    return std::nullopt;
  }
  // Separators must sit where the shape has them; digits are checked below.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The date shape is a prefix of the longer one, so one loop serves both lengths.
    if (kDateTimeShape[i] != '0' && text[i] != kDateTimeShape[i]) return std::nullopt;
  }
  auto year = readDigits(text, 0, 4);
  auto month = readDigits(text, 5, 2);
  auto day = readDigits(text, 8, 2);
  // The month range must be tested before daysInMonth, which uses the month as an array index.
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month)) {
    return std::nullopt;
  }
  LocalDateTime result{*year, *month, *day, 0, 0, 0};
  if (text.size() == kDateShape.size()) return result;

  auto hour = readDigits(text, 11, 2);
  auto minute = readDigits(text, 14, 2);
  auto second = readDigits(text, 17, 2);
  if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  result.hour = *hour;
  result.minute = *minute;
  result.second = *second;
  return result;
}

LocalDateTime toLocal(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  // tm counts years from 1900 and months from 0, hence the shifts here and in fromLocal.
  std::tm parts{};
  localtime_r(&time, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::int64_t fromLocal(const LocalDateTime& dateTime) {
  std::tm parts{};
  parts.tm_year = dateTime.year - 1900;
  parts.tm_mon = dateTime.month - 1;
  parts.tm_mday = dateTime.day;
  parts.tm_hour = dateTime.hour;
  parts.tm_min = dateTime.minute;
  parts.tm_sec = dateTime.second;
  parts.tm_isdst = -1;  // let the zone rules decide
  return static_cast<std::int64_t>(std::mktime(&parts));
}

// Example: 1970-01-01 belongs to March year 1969, so era 4, year 369, day 306. That makes dayOfEra
// 135080, and 4 * 146097 + 135080 - 719468 = 0.
std::int64_t daysFromCivil(int year, int month, int day) {
  // Count years from March so that the leap day is the last day of a year.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  // Rounds down for negative years too: y = -1 gives era -1, where plain division would give 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t marchMonth = month > 2 ? month - 3 : month + 9;
  // Five months from March hold 153 days, and the formula spreads them as 31, 30, 31, 30, 31:
  // April starts at day 31, May at day 61.
  const std::int64_t dayOfYear = (153 * marchMonth + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  constexpr std::int64_t kEpochShift = 719468;  // 0000-03-01 to 1970-01-01
  return era * 146097 + dayOfEra - kEpochShift;
}

std::int64_t naiveSeconds(const LocalDateTime& dateTime) {
  return daysFromCivil(dateTime.year, dateTime.month, dateTime.day) * 86400 +
         static_cast<std::int64_t>(dateTime.hour) * 3600 + dateTime.minute * 60 + dateTime.second;
}

WallClock::~WallClock() = default;

std::int64_t SystemWallClock::unixNow() const {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

VirtualWallClock::VirtualWallClock(const Clock& clock, std::int64_t startUnixSeconds)
    : clock_(clock), start_(startUnixSeconds) {}

std::int64_t VirtualWallClock::unixNow() const {
  // Fractions are dropped: start 1000 with the clock at 2.7 gives 1002.
  return start_ + static_cast<std::int64_t>(std::floor(clock_.now()));
}

LocalDateTime fromNaiveSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division truncates towards zero, so times before 1970 need a borrow: -1 becomes day -1 with
  // 86399 seconds, which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  // Inverse of daysFromCivil: count from 0000-03-01.
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on the final day of an
  // era: 146096 gives 145999 / 365 = 399, where 146000 would give year 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157 / 153
  // = 1, April.
  const std::int64_t marchMonth = (5 * dayOfYear + 2) / 153;
  LocalDateTime result;
  result.day = static_cast<int>(dayOfYear - (153 * marchMonth + 2) / 5 + 1);
  result.month = static_cast<int>(marchMonth < 10 ? marchMonth + 3 : marchMonth - 9);
  result.year = static_cast<int>(yearOfEra + era * 400 + (result.month <= 2 ? 1 : 0));
  result.hour = static_cast<int>(rest / 3600);
  result.minute = static_cast<int>(rest % 3600 / 60);
  result.second = static_cast<int>(rest % 60);
  return result;
}

}  // namespace engine
