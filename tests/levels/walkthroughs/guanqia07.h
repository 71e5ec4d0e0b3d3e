// Level guanqia07: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia07 {

// Pairs each script with the ending it must reach; the winning one is a wash followed by the same
// apple tap that fails on its own.
inline constexpr int kLevel = 7;

inline constexpr const char* kWashWithAlcohol =
    "show **/Content/n128\ntap **/Content/n128\nwait 1\nshow **/Content/n93\n"
    "drag **/BackPack/n128 **/Content/n93\nwait 2\n";
inline constexpr const char* kWashWithSoap =
    "show **/Content/n122\ntap **/Content/n122\nwait 1\ndrag **/BackPack/n122 **/Content/n93\nwait 2\n";

// The wash script ends in a newline, so the appended show starts a new step. Its order matters:
// tapping n120 without the wash gives guanqia07_-3 instead of guanqia07_1.
inline const std::string kCleared =
    std::string(kWashWithAlcohol) + "show **/Content/n120\ntap **/Content/n120";

inline const Walkthrough kWalkthroughs[] = {
    {"guanqia07 cleared", kLevel, kCleared.c_str(), "guanqia07_1", "log: arg1: n128 on arg2: n93"},
    {"guanqia07 door", kLevel, "show **/Content/n86\ntap **/Content/n86", "guanqia07_-1", ""},
    {"guanqia07 bad apple", kLevel, "show **/Content/n119\ntap **/Content/n119", "guanqia07_-2", ""},
    {"guanqia07 good apple unwashed", kLevel, "show **/Content/n120\ntap **/Content/n120", "guanqia07_-3",
     ""},
};

}  // namespace walkthroughs::guanqia07
