// Level guanqia14: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia14 {

inline constexpr int kLevel = 14;
inline constexpr const char* kSevenClockTaps =
    "tap **/Content/n119\ntap **/Content/n119\ntap **/Content/n119\ntap **/Content/n119\n"
    "tap **/Content/n119\ntap **/Content/n119\ntap **/Content/n119";

inline const Walkthrough kWalkthroughs[] = {
    {"clock to page 7", kLevel, kSevenClockTaps, "guanqia14_1", ""},
    {"dog", kLevel, "show **/Content/n115\ntap **/Content/n115", "guanqia14_-1", ""},
    {"door with the clock on page 3", kLevel,
     "tap **/Content/n119\ntap **/Content/n119\ntap **/Content/n119\nshow **/Content/n86\ntap **/Content/n86",
     "guanqia14_-2", ""},
};

}  // namespace walkthroughs::guanqia14
