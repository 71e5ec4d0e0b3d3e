// Level guanqia20: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia20 {

// From the middle panel: stool and picture from the right panel, the stool onto the empty place.
inline constexpr const char* kStoolDropped =
    "show **/Content/n152\ntap **/Content/n152\nwait 0.6\ntap **/Content/n155\nwait 0.6\n"
    "show **/Content/n153\ndrag **/BackPack/n152 **/Content/n153\n";
// Then the grandfather climbs the stool and takes the picture; the money shows.
inline constexpr const char* kMoneyShown =
    "wait 1.3\ntap **/Content/n132\nwait 1.8\ndrag **/BackPack/n155 **/Content/n134\nwait 1.8\n";

inline const std::string kCleared =
    std::string(kStoolDropped) + kMoneyShown +
    "tap **/Content/n138\nwait 0.6\nshow **/Content/n93\ndrag **/BackPack/n138 **/Content/n93";
inline const std::string kSoapOnTheVictoryGrandfather =
    std::string(kStoolDropped) +
    "wait 1.3\ntap **/Content/n132\nwait 1.8\nshow **/Content/n144\ntap **/Content/n144\nwait 0.6\n"
    "show **/Content/n134\ndrag **/BackPack/n144 **/Content/n134";
// The grandfather tapped after the blocker went but before the stool settled.
inline const std::string kStoolStillSettling = std::string(kStoolDropped) + "wait 0.6\ntap **/Content/n132";

inline const Walkthrough kWalkthroughs[] = {
    {"money to the boy", 20, kCleared.c_str(), "guanqia20_1", "log: arg1: n155 on arg2: n134"},
    {"grandfather tapped first", 20, "tap **/Content/n132", "guanqia20_-1", ""},
    {"grandfather tapped while the stool settles", 20, kStoolStillSettling.c_str(), "guanqia20_-1",
     "log: arg1: n152 on arg2: n153"},
    {"soap on the boy", 20,
     "show **/Content/n144\ntap **/Content/n144\nwait 0.6\ndrag **/BackPack/n144 **/Content/n93",
     "guanqia20_-2", "log: arg1: n144 on arg2: n93"},
    {"soap on the grandfather", 20,
     "show **/Content/n144\ntap **/Content/n144\nwait 0.6\nshow **/Content/n132\n"
     "drag **/BackPack/n144 **/Content/n132",
     "guanqia20_-3", "log: arg1: n144 on arg2: n132"},
    {"soap on the grandfather making a victory sign", 20, kSoapOnTheVictoryGrandfather.c_str(),
     "guanqia20_-3", "log: arg1: n144 on arg2: n134"},
};

}  // namespace walkthroughs::guanqia20
