#include "desktop/line_fitting.h"

#include <algorithm>
#include <limits>

#include "desktop/emoji_runs.h"
#include "desktop/utf8.h"

namespace desktop {
namespace {

bool isAsciiLetterOrDigit(char32_t cp) {
  return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
}

// Spaces, punctuation, combining marks, joiners and variation selectors.
bool readsAsNoCharacter(char32_t cp) {
  if (cp < 0x80) return !isAsciiLetterOrDigit(cp);
  return cp == 0xA0 || cp == 0xAB || cp == 0xB7 || cp == 0xBB || (cp >= 0x0300 && cp <= 0x036F) ||
         (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFE00 && cp <= 0xFE1F) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF01 && cp <= 0xFF0F) || (cp >= 0xFF1A && cp <= 0xFF20) ||
         (cp >= 0xFF3B && cp <= 0xFF40) || (cp >= 0xFF5B && cp <= 0xFF65);
}

// Line starts of the plain wrap: each line takes the units that fit `width`.
std::vector<std::size_t> firstFit(const std::vector<BreakUnit>& units, int width) {
  std::vector<std::size_t> starts{0};
  int line = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > starts.back() && line + units[i].width > width) {
      starts.push_back(i);
      line = 0;
    }
    line += units[i].width;
  }
  return starts;
}

int sum(const std::vector<BreakUnit>& units, std::size_t from, std::size_t to, int BreakUnit::*field) {
  int total = 0;
  for (std::size_t i = from; i < to; ++i) total += units[i].*field;
  return total;
}

// Whether the last of several lines holds one character at most (beside spaces, punctuation and emoji).
bool lastLineAlone(const std::vector<BreakUnit>& units, const std::vector<std::size_t>& starts) {
  return starts.size() > 1 && sum(units, starts.back(), units.size(), &BreakUnit::characters) <= 1;
}

// `lines` lines as even as the units allow, preferring to end lines where a
// word or clause ends, and never leaving a line with one character at most
// where another choice avoids it: the least total of squared free widths.
std::vector<std::size_t> balancedStarts(const std::vector<BreakUnit>& units, int wrapWidth,
                                        std::size_t lines) {
  const std::size_t n = units.size();
  std::vector<double> width(n + 1, 0);
  std::vector<int> characters(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    width[i + 1] = width[i] + units[i].width;
    characters[i + 1] = characters[i] + units[i].characters;
  }
  const double em = width[n] / std::max(1, characters[n]);
  // Two lines may part up to about three characters from even to end where a word or clause ends.
  const double midWordBreak = 16 * em * em;
  const double aloneLine = 1e6 * static_cast<double>(wrapWidth) * wrapWidth;
  constexpr double kNone = std::numeric_limits<double>::infinity();
  // cost[k][j]: the first j units in k lines; from[k][j]: where the k-th of them starts.
  std::vector<std::vector<double>> cost(lines + 1, std::vector<double>(n + 1, kNone));
  std::vector<std::vector<std::size_t>> from(lines + 1, std::vector<std::size_t>(n + 1, 0));
  cost[0][0] = 0;
  for (std::size_t k = 1; k <= lines; ++k) {
    for (std::size_t j = k; j <= n; ++j) {
      for (std::size_t i = j; i-- > k - 1;) {
        const double line = width[j] - width[i];
        if (line > wrapWidth && j - i > 1) break;
        if (cost[k - 1][i] == kNone) continue;
        const double free = std::max(0.0, wrapWidth - line);
        double c = cost[k - 1][i] + free * free;
        if (characters[j] - characters[i] <= 1) c += aloneLine;
        if (j < n && !units[j - 1].endsWord) c += midWordBreak;
        if (c < cost[k][j]) {
          cost[k][j] = c;
          from[k][j] = i;
        }
      }
    }
  }
  if (cost[lines][n] == kNone) return firstFit(units, wrapWidth);
  std::vector<std::size_t> starts(lines, 0);
  for (std::size_t k = lines, j = n; k > 0; j = from[k][j], --k) starts[k - 1] = from[k][j];
  return starts;
}

// Moves units from the line above into a last line that holds one character alone.
void keepLastCharacterCompany(const std::vector<BreakUnit>& units, std::vector<std::size_t>& starts,
                              int wrapWidth) {
  const std::size_t above = starts[starts.size() - 2];
  std::size_t& last = starts.back();
  const std::size_t end = units.size();
  while (lastLineAlone(units, starts) && last - 1 > above &&
         sum(units, above, last - 1, &BreakUnit::characters) >= 2 &&
         sum(units, last - 1, end, &BreakUnit::width) <= wrapWidth) {
    --last;
  }
}

}  // namespace

int charactersIn(std::string_view text) {
  int count = 0;
  for (const TextRun& run : splitEmojiRuns(text)) {
    if (run.emoji) continue;
    for (std::size_t pos = 0; pos < run.text.size();) {
      if (!readsAsNoCharacter(decodeUtf8(run.text, pos))) ++count;
    }
  }
  return count;
}

BreakUnit breakUnit(std::string_view text, int width) {
  BreakUnit unit{width, charactersIn(text), false};
  char32_t last = 0;
  for (std::size_t pos = 0; pos < text.size();) last = decodeUtf8(text, pos);
  unit.endsWord = last != 0 && readsAsNoCharacter(last);
  return unit;
}

std::vector<std::size_t> fitLines(const std::vector<BreakUnit>& units, int wrapWidth, bool balance) {
  std::vector<std::size_t> starts = firstFit(units, wrapWidth);
  if (!lastLineAlone(units, starts)) return starts;
  if (balance) return balancedStarts(units, wrapWidth, starts.size());
  keepLastCharacterCompany(units, starts, wrapWidth);
  return starts;
}

}  // namespace desktop
