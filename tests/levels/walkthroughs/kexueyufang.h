// Level kexueyufang: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::kexueyufang {

inline constexpr int kLevel = 5;

// The mask from the open cabinet, then the medicine the closed cabinet shows.
inline constexpr const char* kTakeMaskAndHerb =
    "show **/Content/n90\ntap **/Content/n90\nwait 1\ntap **/Content/guizi\nwait 0.5\n"
    "tap **/Content/n109\nwait 1\n";
inline constexpr const char* kGiveMaskAndHerb =
    "show **/Content/n98\ndrag **/BackPack/n90 **/Content/n98\ndrag **/BackPack/n109 **/Content/n98\n";
// Plug in, take the remote, four drops on the television (pages 3, 4, 0, 1),
// then take the medicine it shows.
inline constexpr const char* kTakeTvMedicine =
    "show **/Content/n125\ntap **/Content/n125\ntap **/Content/n103\nwait 1\n"
    "drag **/BackPack/n103 **/Content/n124\nwait 1\ndrag **/BackPack/n103 **/Content/n124\nwait 1\n"
    "drag **/BackPack/n103 **/Content/n124\nwait 1\ndrag **/BackPack/n103 **/Content/n124\nwait 1\n"
    "tap **/Content/n108\nwait 1\n";
inline constexpr const char* kTakeDisinfectants =
    "show **/Content/n138\ntap **/Content/n138\nwait 1\nshow **/Content/n139\ntap **/Content/n139\nwait 1\n";

inline const std::string kCleared =
    std::string(kTakeMaskAndHerb) +
    "tap **/Content/n139\nwait 1\ndrag **/BackPack/n139 **/Content/n107\nwait 1.2\n" + kGiveMaskAndHerb +
    "tap **/Content/n138\nwait 1\nshow **/Content/n114\n"
    "drag **/BackPack/n138 **/Content/n114\nwait 1.2\n" +
    kTakeTvMedicine + "show **/Content/n98\ndrag **/BackPack/n108 **/Content/n98";

inline const Walkthrough kWalkthroughs[] = {
    {"kexueyufang cleared", kLevel, kCleared.c_str(), "kexueyufang_1", "log: arg1: n108 on arg2: n98"},
    {"kexueyufang virus tapped", kLevel, "show **/Content/n114\ntap **/Content/n114", "kexueyufang_-1", ""},
};

}  // namespace walkthroughs::kexueyufang
