// Level guanqia17: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia17 {

inline constexpr int kLevel = 17;

inline const Walkthrough kWalkthroughs[] = {
    {"phone-hammer on the rock", kLevel,
     "tap **/Content/n125\ntap **/Content/guizi\nwait 0.6\ntap **/Content/n103\nwait 0.6\n"
     "drag **/BackPack/n103 **/Content/n124\nwait 0.6\ndrag **/BackPack/n103 **/Content/n124\nwait 0.6\n"
     "drag **/BackPack/n103 **/Content/n124\nwait 0.6\ndrag **/BackPack/n103 **/Content/n124\nwait 0.6\n"
     "show **/Content/n120\ntap **/Content/n120\nwait 0.6\nshow **/Content/n124\n"
     "drag **/BackPack/n120 **/Content/n124\nwait 1\ntap **/Content/n121\nwait 0.6\nshow **/Content/n114\n"
     "drag **/BackPack/n121 **/Content/n114",
     "guanqia17_1", "log: arg1: n121 on arg2: n114"},
    // The dart's flight (1.9 s) comes first; the steps wait until the failing scene has started.
    {"dart on the boy", kLevel,
     "tap **/Content/n111\nwait 0.6\nshow **/Content/n93\ndrag **/BackPack/n111 **/Content/n93\nwait 2",
     "guanqia17_-1", "log: arg1: n111 on arg2: n93"},
};

}  // namespace walkthroughs::guanqia17
