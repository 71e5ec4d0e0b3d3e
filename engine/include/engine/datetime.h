// Local date-times in the process time zone, plus zone-free day arithmetic,
// and the wall clocks (system and virtual) the game reads the date from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clock;

struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const LocalDateTime&) const = default;
};

// Replaces the fields yyyy, MM, dd, HH, mm and ss (zero-padded); every other
// character is copied. E.g. "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss".
std::string format(const LocalDateTime& dateTime, std::string_view pattern);
// Accepts exactly "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD" (time 00:00:00) with
// valid field values; nullopt otherwise.
std::optional<LocalDateTime> parseLocalDateTime(std::string_view text);

// Unix seconds <-> local date-time in the process time zone (TZ).
LocalDateTime toLocal(std::int64_t unixSeconds);
// Out-of-range fields are normalised (day 32 is the next month's first).
std::int64_t fromLocal(const LocalDateTime& dateTime);

// Proleptic Gregorian day number, 0 = 1970-01-01; no time zone.
std::int64_t daysFromCivil(int year, int month, int day);
// daysFromCivil * 86400 + h * 3600 + m * 60 + s: for differences between
// date-times without zones.
std::int64_t naiveSeconds(const LocalDateTime& dateTime);
// The inverse of naiveSeconds.
LocalDateTime fromNaiveSeconds(std::int64_t seconds);

class WallClock {
 public:
  virtual ~WallClock();
  virtual std::int64_t unixNow() const = 0;
  LocalDateTime localNow() const { return toLocal(unixNow()); }
};

class SystemWallClock final : public WallClock {
 public:
  std::int64_t unixNow() const override;
};

// Now is the start plus the whole seconds the clock has run. The clock must
// outlive this wall clock.
class VirtualWallClock final : public WallClock {
 public:
  VirtualWallClock(const Clock& clock, std::int64_t startUnixSeconds);
  std::int64_t unixNow() const override;
  void setStart(std::int64_t startUnixSeconds) { start_ = startUnixSeconds; }

 private:
  const Clock& clock_;
  std::int64_t start_;
};

}  // namespace engine
