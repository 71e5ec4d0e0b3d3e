// Level guanqia18: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia18 {

inline constexpr const char* kSpray = "show **/Content/n108\ntap **/Content/n108\nwait 0.6\n";
inline constexpr const char* kSanitiser = "show **/Content/n109\ntap **/Content/n109\nwait 0.6\n";
inline constexpr const char* kKeyAtTheDoor =
    "show **/Content/n123\ntap **/Content/n123\nwait 0.6\nshow **/Content/n86\n"
    "drag **/BackPack/n123 **/Content/n86\nwait 1.6\n";

inline const std::string kCleared =
    std::string(kKeyAtTheDoor) + kSpray + "show **/Content/n114\ndrag **/BackPack/n108 **/Content/n114";
inline const std::string kSanitiserOnTheVirus =
    std::string(kSanitiser) + "show **/Content/n114\ndrag **/BackPack/n109 **/Content/n114";

inline const Walkthrough kWalkthroughs[] = {
    {"spray on the virus after the delivery", 18, kCleared.c_str(), "guanqia18_1",
     "log: arg1: n123 on arg2: n86"},
    {"spray on the virus at once", 18,
     "show **/Content/n108\ntap **/Content/n108\nwait 0.6\nshow **/Content/n114\n"
     "drag **/BackPack/n108 **/Content/n114",
     "guanqia18_1", "log: arg1: n108 on arg2: n114"},
    // The bed's opening runs with the input free; its end starts the ending.
    {"bed", 18, "show **/Content/n118\ntap **/Content/n118\nwait 0.5", "guanqia18_-1", ""},
    {"virus tapped", 18, "tap **/Content/n114", "guanqia18_-2", ""},
    {"door tapped", 18, "show **/Content/n86\ntap **/Content/n86", "guanqia18_-2", ""},
    {"sanitiser on the virus", 18, kSanitiserOnTheVirus.c_str(), "guanqia18_-3",
     "log: arg1: n109 on arg2: n114"},
};

}  // namespace walkthroughs::guanqia18
