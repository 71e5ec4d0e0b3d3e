// Reading whole numbers kept as text.
#include "shell/decimal_text.h"

#include <gtest/gtest.h>

#include <string>

using shell::parseDecimal;

namespace {

// Reads each text twice with parseDecimal, at its default width and as int, so one row shows both
// whether the text is a number and where it fits. 4294967296 is 2^32, which 64 bits hold and int
// does not; twenty nines are too many for either.
TEST(DecimalText, OnlyAWholeDecimalThatFitsIsANumber) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> wide;
    std::optional<int> narrow;
  };
  const Case cases[] = {
      {"20", 20, 20},
      {"-3", -3, -3},
      {"0", 0, 0},
      {"1798761600", 1798761600, 1798761600},
      {"4294967296", 4294967296, std::nullopt},
      {"99999999999999999999", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {" 7", std::nullopt, std::nullopt},
      {"7 ", std::nullopt, std::nullopt},
      {"+7", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseDecimal(c.text), c.wide) << '"' << c.text << '"';
    EXPECT_EQ(parseDecimal<int>(c.text), c.narrow) << '"' << c.text << '"';
  }
}

}  // namespace
