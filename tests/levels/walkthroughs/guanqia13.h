// Level guanqia13: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia13 {

inline constexpr int kLevel = 13;

inline constexpr const char* kBookToTheBoy =
    "tap **/Content/n154\nwait 1\ndrag **/BackPack/n154 **/Content/n148\nwait 1\n";
inline constexpr const char* kTelescopeToTheWindow =
    "show **/Content/n126\ntap **/Content/n126\nwait 1\nshow **/Content/n124\n"
    "drag **/BackPack/n126 **/Content/n124";

inline const std::string kCleared = std::string(kBookToTheBoy) + kTelescopeToTheWindow;
inline const std::string kBoyTappedWhileReading = std::string(kBookToTheBoy) + "tap **/Content/n148";

inline const Walkthrough kWalkthroughs[] = {
    {"guanqia13 cleared", kLevel, kCleared.c_str(), "guanqia13_1", "log: arg1: n126 on arg2: n124"},
    {"guanqia13 telescope before the book", kLevel, kTelescopeToTheWindow, "guanqia13_-1",
     "log: arg1: n126 on arg2: n124"},
    // The bat's ending starts 1.5 s after the bed has opened.
    {"guanqia13 bed", kLevel, "show **/Content/n142\ntap **/Content/n142\nwait 2", "guanqia13_-2", ""},
    {"guanqia13 boy tapped", kLevel, "tap **/Content/n148", "guanqia13_-3", ""},
    {"guanqia13 boy tapped while reading", kLevel, kBoyTappedWhileReading.c_str(), "guanqia13_-3",
     "log: arg1: n154 on arg2: n148"},
};

}  // namespace walkthroughs::guanqia13
