// The chapter-2 placeholder levels 21 to 40: the door's failure ending of every
// one of them, and the bottles taken before the door on the last.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::chapter2 {

// Supplies one table of scripted endings and a function that copies it into a vector. The levels
// share the same door steps, so the rows differ in name, level number and expected ending. The
// longer script puts two taps in front of those shared steps.
inline constexpr const char* kDoor = "show **/Content/n86\ntap **/Content/n86";
// The first literal is wrapped in std::string because two C strings cannot be added, and its last
// newline keeps the door's show step on a line of its own.
inline const std::string kBottlesThenDoor =
    std::string("tap **/Content/n137\nwait 1\ntap **/Content/n138\nwait 1\n") + kDoor;

// Level 40 has two rows, so the level number alone does not identify a row; the name does.
inline const Walkthrough kWalkthroughs[] = {
    {"guanqia21 door", 21, kDoor, "guanqia21_-1", ""},
    {"guanqia22 door", 22, kDoor, "guanqia22_-1", ""},
    {"guanqia23 door", 23, kDoor, "guanqia23_-1", ""},
    {"guanqia24 door", 24, kDoor, "guanqia24_-1", ""},
    {"guanqia25 door", 25, kDoor, "guanqia25_-1", ""},
    {"guanqia26 door", 26, kDoor, "guanqia26_-1", ""},
    {"guanqia27 door", 27, kDoor, "guanqia27_-1", ""},
    {"guanqia28 door", 28, kDoor, "guanqia28_-1", ""},
    {"guanqia29 door", 29, kDoor, "guanqia29_-1", ""},
    {"guanqia30 door", 30, kDoor, "guanqia30_-1", ""},
    {"guanqia31 door", 31, kDoor, "guanqia31_-1", ""},
    {"guanqia32 door", 32, kDoor, "guanqia32_-1", ""},
    {"guanqia33 door", 33, kDoor, "guanqia33_-1", ""},
    {"guanqia34 door", 34, kDoor, "guanqia34_-1", ""},
    {"guanqia35 door", 35, kDoor, "guanqia35_-1", ""},
    {"guanqia36 door", 36, kDoor, "guanqia36_-1", ""},
    {"guanqia37 door", 37, kDoor, "guanqia37_-1", ""},
    {"guanqia38 door", 38, kDoor, "guanqia38_-1", ""},
    {"guanqia39 door", 39, kDoor, "guanqia39_-1", ""},
    {"guanqia40 door", 40, kDoor, "guanqia40_-1", ""},
    {"guanqia40 bottles then the door", 40, kBottlesThenDoor.c_str(), "guanqia40_-1", "log: onClickedn138"},
};

}  // namespace walkthroughs::chapter2

// The braces pick the iterator-range constructor, since a pointer to a row is not itself a row.
inline std::vector<Walkthrough> chapterTwoWalkthroughs() {
  return {std::begin(walkthroughs::chapter2::kWalkthroughs), std::end(walkthroughs::chapter2::kWalkthroughs)};
}
