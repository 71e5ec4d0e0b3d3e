/*
 * Checks that a parse cache holds just the latest text, counting real parses in a shared counter
 * that the test resets first.
 */
#include "engine/last_parse.h"

#include <gtest/gtest.h>

namespace {

int parses = 0;

std::size_t countParse(std::string_view text) {
  ++parses;
  return text.size();
}

TEST(LastParse, ParsesAgainOnlyWhenTheTextChanges) {
  parses = 0;
  engine::LastParse<std::size_t> last(&countParse);
  EXPECT_EQ(last(""), 0u) << "the empty text is parsed too, not taken for 'nothing yet'";
  EXPECT_EQ(last("abc"), 3u);
  std::string same = "abc";
  EXPECT_EQ(last(same), 3u);
  EXPECT_EQ(parses, 2);
  EXPECT_EQ(last("abcd"), 4u);
  EXPECT_EQ(last("abc"), 3u);
  // The parses are "", "abc", "abcd" and "abc" again.
  EXPECT_EQ(parses, 4);
}

}  // namespace
