// Level guanqia12: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia12 {

// Builds a chain in which each item gives access to the next: the book, then the key, then n138
// from the small desk. The two longer scripts share their first two pieces and part where the key
// is used.
inline constexpr int kLevel = 12;

// Adjacent literals are joined, so the split after "wait " still yields the single step "wait
// 1.5".
inline constexpr const char* kBookToTheBoy =
    "tap **/Content/n113\nwait 0.5\ntap **/Content/n128\nwait 1\ndrag **/BackPack/n128 **/Content/n93\nwait "
    "1.5\n";
// Must follow the book: opening n120 before the boy reads ends the level with guanqia12_-1.
inline constexpr const char* kTakeTheKey =
    "show **/Content/n120\ntap **/Content/n120\nwait 0.6\ntap **/Content/n129\nwait 1\n";
inline constexpr const char* kKeyIntoTheSmallDesk =
    "show **/Content/n115\ndrag **/BackPack/n129 **/Content/n115\nwait 0.6\ntap **/Content/n138\nwait 1\n";
inline constexpr const char* kMaskToTheReadingBoy =
    "show **/Content/n140\ndrag **/BackPack/n138 **/Content/n140";

inline const std::string kCleared =
    std::string(kBookToTheBoy) + kTakeTheKey + kKeyIntoTheSmallDesk + kMaskToTheReadingBoy;
// The key dropped on n118 instead of n115 gives guanqia12_-2.
inline const std::string kKeyInTheWardrobe =
    std::string(kBookToTheBoy) + kTakeTheKey + "show **/Content/n118\ndrag **/BackPack/n129 **/Content/n118";

inline const Walkthrough kWalkthroughs[] = {
    {"guanqia12 cleared", kLevel, kCleared.c_str(), "guanqia12_1", "log: arg1: n138 on arg2: n140"},
    // The failure follows the opening of the bed or the basket.
    {"guanqia12 bed before the boy reads", kLevel, "show **/Content/n133\ntap **/Content/n133\nwait 0.6",
     "guanqia12_-1", ""},
    {"guanqia12 basket before the boy reads", kLevel, "show **/Content/n120\ntap **/Content/n120\nwait 0.5",
     "guanqia12_-1", ""},
    {"guanqia12 key in the wardrobe", kLevel, kKeyInTheWardrobe.c_str(), "guanqia12_-2",
     "log: arg1: n129 on arg2: n118"},
};

}  // namespace walkthroughs::guanqia12
