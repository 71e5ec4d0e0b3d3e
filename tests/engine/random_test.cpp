/*
 * Checks that a seeded generator is repeatable: equal seeds give equal integers and GUIDs, and for
 * one seed the exact values are pinned. Ranges are half-open, with empty, reversed and full-width
 * bounds covered. Integers and GUIDs come from one stream, so the order in which a test asks for
 * them matters. The string hash is checked against fixed values, and entropy seeds, which are not
 * repeatable, only for being different.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference and moves it on, so a second call continues the sequence
// instead of starting it again.
std::vector<int> draws(Random& random, int count, int lo, int hi) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(random.range(lo, hi));
  return out;
}

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  EXPECT_EQ(a.seed(), 42u);
  const auto first = draws(a, 50, 0, 1000);
  EXPECT_EQ(first, draws(b, 50, 0, 1000));
  EXPECT_NE(first, draws(c, 50, 0, 1000));
  // Both generators have made the same 50 draws by now, so their GUIDs must match as well.
  EXPECT_EQ(a.guid(), b.guid());
}

TEST(Random, DefaultSeedIsOne) {
  Random byDefault, one(1);
  EXPECT_EQ(byDefault.seed(), 1u);
  EXPECT_EQ(draws(byDefault, 20, -5, 5), draws(one, 20, -5, 5));
}

TEST(Random, RangeStaysInBoundsAndReachesEveryValue) {
  struct Case {
    int lo;
    int hi;
  };
  const Case cases[] = {{0, 2}, {-3, 4}, {10, 11}, {-100, -90}, {0, 7}};
  Random random(7);
  // With at most 11 - 1 = 10 values in a range, 2000 draws leave practically no chance of missing
  // one, and the fixed seed makes the outcome the same on each run.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.lo << ", " << c.hi << ")");
    std::set<int> seen;
    for (int value : draws(random, 2000, c.lo, c.hi)) {
      ASSERT_GE(value, c.lo);
      ASSERT_LT(value, c.hi);
      seen.insert(value);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo));
  }
}

// The width INT_MAX - INT_MIN is 2^32 - 1, which does not fit in an int. Values of both signs show
// that the draw is not confined to one half by a wrapped width.
TEST(Random, FullIntRangeDoesNotOverflow) {
  Random random(3);
  bool negative = false, positive = false;
  for (int value : draws(random, 200, INT_MIN, INT_MAX)) {
    ASSERT_LT(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, EmptyOrReversedRangeReturnsMinimum) {
  Random random(5);
  EXPECT_EQ(random.range(3, 3), 3);
  EXPECT_EQ(random.range(9, 2), 9);
  EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, GuidIsVersionFourLowerCase) {
  // The fixed 4 is the version digit; [89ab] is the digit whose top two bits are the variant,
  // binary 10.
  const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  Random random(11);
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string guid = random.guid();
    ASSERT_TRUE(std::regex_match(guid, shape)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(Random, GuidDrawsFromTheSameGenerator) {
  Random a(9), b(9);
  // The discarded GUID uses up part of a's stream, so a's integers start further on than b's.
  a.guid();
  EXPECT_NE(draws(a, 10, 0, 1 << 30), draws(b, 10, 0, 1 << 30));
}

// Recorded seeds must replay the same game on every machine and build.
TEST(Random, SequenceIsPinned) {
  Random random(2024);
  EXPECT_EQ(draws(random, 8, 0, 100), (std::vector<int>{74, 69, 81, 14, 12, 77, 16, 5}));
  // Drawn after the eight integers, so this value also depends on how much of the stream they
  // consumed.
  EXPECT_EQ(random.guid(), "3bc460ae-8f73-4c8a-88c3-539dd7f6b0f8");
}

TEST(HashString, MatchesFnv1a64) {
  struct Case {
    const char* text;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {"", 0xcbf29ce484222325ull},
      {"a", 0xaf63dc4c8601ec8cull},
      {"foobar", 0x85944171f73967e8ull},
      // Bytes >= 0x80 are hashed unsigned (no sign extension).
      {"\xff", 0xaf64724c8602eb6eull},
      {"口罩", 0xa8046f5a74ba1205ull},
  };
  for (const Case& c : cases) EXPECT_EQ(hashString(c.text), c.hash) << c.text;
}

TEST(Random, EntropySeedsDifferFromCallToCall) {
  const std::uint64_t first = entropySeed();
  EXPECT_NE(entropySeed(), first);
  EXPECT_NE(Random(entropySeed()).guid(), Random(entropySeed()).guid());
}

}  // namespace
}  // namespace engine
