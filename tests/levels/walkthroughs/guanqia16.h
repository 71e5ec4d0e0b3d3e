// Level guanqia16: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia16 {

// Spells out each script in its own row, without shared pieces, so a row can be changed without
// touching the others.
inline constexpr int kLevel = 16;

// The winning row uses n123 on n110 first, then takes n112 and drags it to n116. Both wrench rows
// reach guanqia16_-1 and differ in their log lines. The mushroom row shows n93 again because its
// pickup first showed n117.
inline const Walkthrough kWalkthroughs[] = {
    {"blue pen on the crack", kLevel,
     "show **/Content/n123\ntap **/Content/n123\nwait 0.6\nshow **/Content/n110\n"
     "drag **/BackPack/n123 **/Content/n110\nwait 1\ntap **/Content/n112\nwait 0.6\nshow **/Content/n116\n"
     "drag **/BackPack/n112 **/Content/n116",
     "guanqia16_1", "log: arg1: n112 on arg2: n116"},
    {"wrench on the crack", kLevel,
     "tap **/Content/n107\nwait 0.6\nshow **/Content/n116\ndrag **/BackPack/n107 **/Content/n116",
     "guanqia16_-1", "log: arg1: n107 on arg2: n116"},
    {"wrench on the boy", kLevel, "tap **/Content/n107\nwait 0.6\ndrag **/BackPack/n107 **/Content/n93",
     "guanqia16_-1", "log: arg1: n107 on arg2: n93"},
    {"door", kLevel, "show **/Content/n86\ntap **/Content/n86", "guanqia16_-2", ""},
    {"mushroom on the boy", kLevel,
     "show **/Content/n117\ntap **/Content/n117\nwait 0.6\nshow **/Content/n93\n"
     "drag **/BackPack/n117 **/Content/n93",
     "guanqia16_-3", "log: arg1: n117 on arg2: n93"},
};

}  // namespace walkthroughs::guanqia16
