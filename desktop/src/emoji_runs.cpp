/*
 * Cuts UTF-8 text into alternating runs of emoji and ordinary text. The text is first decoded into
 * code points that remember their byte ranges; a single forward pass then groups them into whole
 * emoji sequences or single text characters, and neighbours of the same kind share a run. Empty
 * text gives no runs.
 */
#include "desktop/emoji_runs.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "desktop/utf8.h"

namespace desktop {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

// Code points of the basic plane whose default presentation is emoji.
constexpr std::pair<char32_t, char32_t> kBmpEmojiPresentation[] = {
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
    {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
    {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
    {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
    {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
};

// The table must stay sorted and free of overlaps: the search finds the first range starting after
// cp, so only the range before it can hold cp. For 0x2616 that is 0x2614 to 0x2615, which ends too
// early, so the answer is false.
bool inTable(char32_t cp) {
  const auto it = std::upper_bound(std::begin(kBmpEmojiPresentation), std::end(kBmpEmojiPresentation), cp,
                                   [](char32_t value, const auto& range) { return value < range.first; });
  return it != std::begin(kBmpEmojiPresentation) && cp <= std::prev(it)->second;
}

// Symbols that turn into emoji when followed by U+FE0F.
bool canBeEmoji(char32_t cp) {
  return cp == 0xA9 || cp == 0xAE || (cp >= 0x2000 && cp <= 0x2BFF) || cp == 0x3030 || cp == 0x303D ||
         cp == 0x3297 || cp == 0x3299;
}

bool isKeycapBase(char32_t cp) { return (cp >= U'0' && cp <= U'9') || cp == U'#' || cp == U'*'; }

// Marks that stay with the emoji before them.
bool isEmojiContinuation(char32_t cp) {
  return cp == kEmojiSelector || cp == kTextSelector || cp == kKeycap || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

struct Decoded {
  char32_t cp;
  std::size_t begin;
  std::size_t end;
};

std::vector<Decoded> decodeAll(std::string_view text) {
  std::vector<Decoded> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t begin = pos;
    const char32_t cp = decodeUtf8(text, pos);
    out.push_back({cp, begin, pos});
  }
  return out;
}

}  // namespace

bool isEmojiPresentation(char32_t cp) { return (cp >= 0x1F000 && cp <= 0x1FAFF) || inTable(cp); }

std::vector<TextRun> splitEmojiRuns(std::string_view text) {
  const std::vector<Decoded> cps = decodeAll(text);
  std::vector<TextRun> runs;
  const auto append = [&](bool emoji, std::size_t from, std::size_t to) {
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
    for (std::size_t i = from; i < to; ++i) {
      // Bytes that decoded to the replacement character are written as that character, not copied,
      // so malformed input does not reach the run's text.
      if (cps[i].cp == kReplacementChar) {
        appendUtf8(runs.back().text, kReplacementChar);
      } else {
        runs.back().text.append(text.substr(cps[i].begin, cps[i].end - cps[i].begin));
      }
    }
  };
  // Zero stands for the end of the text and equals none of the selectors or marks it is compared
  // with.
  const auto next = [&](std::size_t i) { return i + 1 < cps.size() ? cps[i + 1].cp : char32_t{0}; };

  std::size_t i = 0;
  while (i < cps.size()) {
    const char32_t cp = cps[i].cp;
    const char32_t after = next(i);
    // A digit, # or * is emoji only with the keycap mark, directly or after U+FE0F. "1" alone, or
    // with just U+FE0F, stays text.
    const bool keycap =
        isKeycapBase(cp) &&
        (after == kKeycap || (after == kEmojiSelector && i + 2 < cps.size() && cps[i + 2].cp == kKeycap));
    const bool startsEmoji = isEmojiPresentation(cp) || keycap || (after == kEmojiSelector && canBeEmoji(cp));
    if (!startsEmoji || after == kTextSelector) {
      // A text selector overrides the emoji default and goes into the text run with its base, so
      // U+231A U+FE0E is consumed as two code points.
      append(false, i, i + 1 + (after == kTextSelector ? 1 : 0));
      i += 1 + (after == kTextSelector ? 1 : 0);
      continue;
    }
    std::size_t end = i + 1;
    while (end < cps.size()) {
      if (isEmojiContinuation(cps[end].cp)) {
        ++end;
      } else if (cps[end].cp == kZeroWidthJoiner && end + 1 < cps.size()) {
        // The joiner takes whatever code point follows it, keeping a joined pair in one run. A
        // joiner that ends the text has no partner and becomes text on the next round.
        end += 2;
      } else {
        break;
      }
    }
    append(true, i, end);
    i = end;
  }
  return runs;
}

}  // namespace desktop
