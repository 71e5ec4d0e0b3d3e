// Level guanqia19: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia19 {

// From the middle panel: the scissors from the cabinet open the battery bag,
// the battery goes into the remote control, the remote control into the backpack.
inline constexpr const char* kPoweredRemote =
    "tap **/Content/guizi\nwait 0.6\ntap **/Content/njiandao\nwait 0.6\n"
    "show **/Content/n143\ndrag **/BackPack/njiandao **/Content/n143\nwait 1.3\n"
    "tap **/Content/n145\nwait 0.6\nshow **/Content/n139\ndrag **/BackPack/n145 **/Content/n139\nwait 0.6\n"
    "tap **/Content/n139\nwait 0.6\n";
// The landing pad from the left panel onto the empty place; `m_HReady` starts.
inline constexpr const char* kPadDropped =
    "show **/Content/n141\ntap **/Content/n141\nwait 0.6\nshow **/Content/n137\n"
    "drag **/BackPack/n141 **/Content/n137\n";

inline const std::string kCleared = std::string(kPoweredRemote) + kPadDropped +
                                    "wait 1.5\nshow **/Content/n140\ndrag **/BackPack/n139 **/Content/n140";
inline const std::string kWithoutPad =
    std::string(kPoweredRemote) + "show **/Content/n140\ndrag **/BackPack/n139 **/Content/n140";
// The remote control reaches the boy while the pad's transition still plays.
inline const std::string kPadStillLanding =
    std::string(kPoweredRemote) + kPadDropped +
    "wait 0.6\nshow **/Content/n140\ndrag **/BackPack/n139 **/Content/n140";

inline const Walkthrough kWalkthroughs[] = {
    {"remote control to the boy with the pad in place", 19, kCleared.c_str(), "guanqia19_1",
     "log: arg1: njiandao on arg2: n143"},
    {"key at the door", 19,
     "tap **/Content/n142\nwait 0.6\nshow **/Content/n114\ndrag **/BackPack/n142 **/Content/n114",
     "guanqia19_-1", "log: arg1: n142 on arg2: n114"},
    {"door tapped", 19, "show **/Content/n114\ntap **/Content/n114", "guanqia19_-1", ""},
    {"remote control to the boy without the pad", 19, kWithoutPad.c_str(), "guanqia19_-3",
     "log: arg1: n139 on arg2: n140"},
    {"remote control to the boy while the pad lands", 19, kPadStillLanding.c_str(), "guanqia19_-3",
     "log: arg1: n141 on arg2: n137"},
};

}  // namespace walkthroughs::guanqia19
