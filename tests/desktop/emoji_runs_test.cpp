// Splitting text into emoji runs and text runs.
#include "desktop/emoji_runs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace desktop {
namespace {

// Table-driven check of splitEmojiRuns: each row pairs a UTF-8 string with the exact runs
// expected, and one parameterised test compares the two lists whole, so order, text and flag must
// all match. Neighbouring emoji share a run, and empty text gives no run at all.
struct SplitCase {
  const char* name;
  std::string text;
  // In text order; the flag is true for an emoji run and false for a text run.
  std::vector<TextRun> runs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SplitCase.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class EmojiRunsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(EmojiRunsTest, SplitsIntoRuns) { EXPECT_EQ(splitEmojiRuns(GetParam().text), GetParam().runs); }

// The lambda turns each name into a test name suffix, so names must be unique and free of spaces
// and punctuation. Each undecodable byte becomes its own U+FFFD in a text run: the two bytes of
// TruncatedSequence give two.
INSTANTIATE_TEST_SUITE_P(
    Table, EmojiRunsTest,
    ::testing::Values(
        SplitCase{"Empty", "", {}}, SplitCase{"PlainText", "洗手 wash", {{"洗手 wash", false}}},
        SplitCase{"SingleEmoji", "😷", {{"😷", true}}},
        SplitCase{"TextAroundEmoji", "戴口罩😷!", {{"戴口罩", false}, {"😷", true}, {"!", false}}},
        SplitCase{"AdjacentEmojiMerge", "🦠🧼🚪", {{"🦠🧼🚪", true}}},
        SplitCase{"SkinToneStays", "👦🏽x", {{"👦🏽", true}, {"x", false}}},
        // family: man ZWJ woman ZWJ boy
        SplitCase{"ZwjSequence",
                  "a\U0001F468\u200D\U0001F469\u200D\U0001F466b",
                  {{"a", false}, {"\U0001F468\u200D\U0001F469\u200D\U0001F466", true}, {"b", false}}},
        // woman health worker: woman ZWJ staff of aesculapius VS16
        SplitCase{
            "ZwjWithTextSymbol", "\U0001F469\u200D\u2695\uFE0F", {{"\U0001F469\u200D\u2695\uFE0F", true}}},
        SplitCase{"SelectorMakesEmoji", "\u2764\uFE0F!", {{"\u2764\uFE0F", true}, {"!", false}}},
        SplitCase{"SymbolWithoutSelectorIsText", "\u2764 \u263A", {{"\u2764 \u263A", false}}},
        SplitCase{"TextSelectorKeepsText", "\u231A\uFE0E", {{"\u231A\uFE0E", false}}},
        SplitCase{"BmpEmojiPresentation", "\u2B50\u26A1", {{"\u2B50\u26A1", true}}},
        SplitCase{"Keycap", "1\uFE0F\u20E3 2", {{"1\uFE0F\u20E3", true}, {" 2", false}}},
        SplitCase{"PlainDigitsAreText", "123", {{"123", false}}},
        SplitCase{"Flag", "\U0001F1E8\U0001F1F3", {{"\U0001F1E8\U0001F1F3", true}}},
        SplitCase{"MalformedByte", std::string("a\xFF") + "😷", {{"a\uFFFD", false}, {"😷", true}}},
        SplitCase{"TruncatedSequence", std::string("x\xF0\x9F"), {{"x\uFFFD\uFFFD", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desktop
