// Level guanqia11: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia11 {

// Composes the scripts from four preparations and a final drag of the phone, leaving out one or
// more preparations for each failure. The final drag is the same in each, so the ending depends on
// what was done before it.
inline constexpr int kLevel = 11;

inline constexpr const char* kPlugIn = "tap **/Content/n125\n";
inline constexpr const char* kTakeTheCharger = "show **/Content/n114\ntap **/Content/n114\nwait 1\n";
inline constexpr const char* kPlaceTheStool =
    "tap **/Content/ndesk\nwait 1\nshow **/Content/n132\ndrag **/BackPack/ndesk **/Content/n132\nwait 1\n";
// The first tap on n112 needs half a second before n116 can be tapped and taken.
inline constexpr const char* kTakeThePhone =
    "show **/Content/n112\ntap **/Content/n112\nwait 0.5\ntap **/Content/n116\nwait 1\n";
// The ending transition follows the phone's scene.
inline constexpr const char* kPhoneToTheBoyThenWait =
    "show **/Content/n93\ndrag **/BackPack/n116 **/Content/n93\nwait 1.4";
// Without the trailing wait, for the rows that expect guanqia11_-3.
inline constexpr const char* kPhoneToTheBoy = "show **/Content/n93\ndrag **/BackPack/n116 **/Content/n93";

inline const std::string kCleared =
    std::string(kPlugIn) + kTakeTheCharger + kPlaceTheStool + kTakeThePhone + kPhoneToTheBoyThenWait;
// With the plug in but no stool, the ending is guanqia11_-2.
inline const std::string kNoStool = std::string(kPlugIn) + kTakeThePhone + kPhoneToTheBoyThenWait;
// Neither plug nor stool is set here and the ending is guanqia11_-3, so the plug's failure takes
// precedence over the stool's.
inline const std::string kPlugOff = std::string(kTakeThePhone) + kPhoneToTheBoy;
inline const std::string kPlugOffStoolPlaced =
    std::string(kTakeTheCharger) + kPlaceTheStool + kTakeThePhone + kPhoneToTheBoy;

inline const Walkthrough kWalkthroughs[] = {
    {"guanqia11 cleared", kLevel, kCleared.c_str(), "guanqia11_1", "log: arg1: ndesk on arg2: n132"},
    {"guanqia11 door", kLevel, "show **/Content/n86\ntap **/Content/n86", "guanqia11_-1", ""},
    {"guanqia11 no stool", kLevel, kNoStool.c_str(), "guanqia11_-2", "log: arg1: n116 on arg2: n93"},
    {"guanqia11 plug off", kLevel, kPlugOff.c_str(), "guanqia11_-3", "log: arg1: n116 on arg2: n93"},
    {"guanqia11 plug off with the stool placed", kLevel, kPlugOffStoolPlaced.c_str(), "guanqia11_-3",
     "log: arg1: n116 on arg2: n93"},
};

}  // namespace walkthroughs::guanqia11
