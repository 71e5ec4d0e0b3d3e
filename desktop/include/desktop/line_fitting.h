// Where the lines of a wrapped paragraph start, chosen over the pieces that
// the Unicode line-breaking rules let a line end after.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace desktop {

struct BreakUnit {
  int width = 0;          // pixels, trailing spaces included
  int characters = 0;     // what reads as a character: charactersIn() of the unit's text
  bool endsWord = false;  // the unit ends in a space or punctuation
};

// Characters of `text` that a reader counts: letters, digits and ideographs;
// not spaces, punctuation, emoji, joiners or variation selectors.
int charactersIn(std::string_view text);

// The unit of `text`, `width` pixels wide.
BreakUnit breakUnit(std::string_view text, int width);

// The index of the first unit of each line of `units` wrapped at `wrapWidth`
// (> 0): each line takes the units that fit, a unit wider than the width a line
// of its own. Where that leaves the last line holding one character at most
// (beside spaces, punctuation and emoji), a better break is sought: with
// `balance` the same number of lines is laid out as evenly as the units allow,
// preferring to end lines where a word or clause ends and leaving no line with
// one character at most where another choice avoids it; without, the last
// line takes units from the line above while that line keeps two characters.
std::vector<std::size_t> fitLines(const std::vector<BreakUnit>& units, int wrapWidth, bool balance);

}  // namespace desktop
