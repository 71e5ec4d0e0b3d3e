// Level guanqia15: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia15 {

inline constexpr int kLevel = 15;

inline const Walkthrough kWalkthroughs[] = {
    // The boy's call (1.4 s) comes first; the steps wait until the winning scene has started.
    {"coin to the boy after the ear", kLevel,
     "show **/Content/n118\ntap **/Content/n118\nwait 0.6\nshow **/Content/n114\n"
     "drag **/BackPack/n118 **/Content/n114\nwait 1.2\ntap **/Content/n109\nwait 0.6\n"
     "drag **/BackPack/n109 **/Content/n113\nwait 1.5",
     "guanqia15_1", "log: arg1: n109 on arg2: n113"},
    {"mahjong players", kLevel, "show **/Content/n122\ntap **/Content/n122", "guanqia15_-1", ""},
};

}  // namespace walkthroughs::guanqia15
