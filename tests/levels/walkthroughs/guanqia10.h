// Level guanqia10: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia10 {

// Chains item pickups and drags into the winning script and two broom failures. An item must be in
// the backpack before a later step can drag it, so each pickup ends with a wait.
inline constexpr int kLevel = 10;

inline constexpr const char* kTakeTheCoil = "show **/Content/n134\ntap **/Content/n134\nwait 1\n";
// After the coil goes in, n133 is itself tapped and taken, because the next piece drags it from
// the backpack.
inline constexpr const char* kCoilIntoTheBox =
    "show **/Content/n133\ndrag **/BackPack/n134 **/Content/n133\nwait 0.6\ntap **/Content/n133\nwait 1\n";
inline constexpr const char* kBoxToTheMother =
    "show **/Content/n122\ndrag **/BackPack/n133 **/Content/n122\nwait 1\n";
inline constexpr const char* kTakeTheLighter = "show **/Content/n124\ntap **/Content/n124\nwait 1\n";
inline constexpr const char* kTakeTheBroom = "show **/Content/n130\ntap **/Content/n130\nwait 1\n";
inline constexpr const char* kLighterToTheMother =
    "show **/Content/n122\ndrag **/BackPack/n124 **/Content/n122";

inline const std::string kTakeTheBox = std::string(kTakeTheCoil) + kCoilIntoTheBox;
// No std::string wrapper is needed here, as kTakeTheBox already is one; it must stay defined above
// this line so that it is built first.
inline const std::string kCleared = kTakeTheBox + kBoxToTheMother + kTakeTheLighter + kLighterToTheMother;
inline const std::string kBroomOnTheMother =
    std::string(kTakeTheBroom) + "show **/Content/n122\ndrag **/BackPack/n130 **/Content/n122";
inline const std::string kBroomOnTheBoy =
    std::string(kTakeTheBroom) + "show **/Content/n125\ndrag **/BackPack/n130 **/Content/n125";

// Both broom rows end in guanqia10_-2, so their log lines tell which target took the drop.
inline const Walkthrough kWalkthroughs[] = {
    {"guanqia10 cleared", kLevel, kCleared.c_str(), "guanqia10_1", "log: arg1: n124 on arg2: n122"},
    {"guanqia10 door", kLevel, "tap **/Content/n113", "guanqia10_-1", ""},
    {"guanqia10 broom on the mother", kLevel, kBroomOnTheMother.c_str(), "guanqia10_-2",
     "log: arg1: n130 on arg2: n122"},
    {"guanqia10 broom on the boy", kLevel, kBroomOnTheBoy.c_str(), "guanqia10_-2",
     "log: arg1: n130 on arg2: n125"},
};

}  // namespace walkthroughs::guanqia10
