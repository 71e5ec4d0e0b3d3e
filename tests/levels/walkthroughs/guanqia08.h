// Level guanqia08: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia08 {

inline constexpr int kLevel = 8;

// Ten taps on the clock; the seventh brings the night, which holds input for 0.5 s.
inline constexpr const char* kClockToMidnight =
    "show **/Content/n114\ntap **/Content/n114\ntap **/Content/n114\ntap **/Content/n114\n"
    "tap **/Content/n114\ntap **/Content/n114\ntap **/Content/n114\ntap **/Content/n114\nwait 0.6\n"
    "tap **/Content/n114\ntap **/Content/n114\ntap **/Content/n114\n";

inline const std::string kCleared = std::string(kClockToMidnight) + "tap **/Content/n107";

inline const Walkthrough kWalkthroughs[] = {
    {"guanqia08 cleared", kLevel, kCleared.c_str(), "guanqia08_1", ""},
    {"guanqia08 door", kLevel, "show **/Content/n86\ntap **/Content/n86", "guanqia08_-1", ""},
};

}  // namespace walkthroughs::guanqia08
