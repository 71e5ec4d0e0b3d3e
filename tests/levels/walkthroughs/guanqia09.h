// Level guanqia09: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia09 {

// Combines four short scripts in different orders to show which order wins. The deciding point is
// whether n108 has been tapped before n133 is sprayed. The pieces that others follow end in a
// newline, while the last spray ends the script and has none.
inline constexpr int kLevel = 9;

inline constexpr const char* kPutOutTheCoil = "show **/Content/n108\ntap **/Content/n108\n";
inline constexpr const char* kTakeTheCan = "show **/Content/n124\ntap **/Content/n124\nwait 1\n";
inline constexpr const char* kSprayTheFirstVirus =
    "show **/Content/n125\ndrag **/BackPack/n124 **/Content/n125\nwait 1.5\n";
inline constexpr const char* kSprayTheSecondVirus =
    "show **/Content/n133\ndrag **/BackPack/n124 **/Content/n133";

inline const std::string kCleared = std::string(kPutOutTheCoil) + kTakeTheCan + kSprayTheSecondVirus;
// Spraying n125 twice while the coil still burns ends nothing, and n124 stays usable for a third
// drag. The coil only has to be out before n133 is sprayed.
inline const std::string kClearedAfterTwoSprays = std::string(kTakeTheCan) + kSprayTheFirstVirus +
                                                  kSprayTheFirstVirus + kPutOutTheCoil + kSprayTheSecondVirus;
// The same as kCleared without the coil step, which turns guanqia09_1 into guanqia09_-2.
inline const std::string kCoilBurning = std::string(kTakeTheCan) + kSprayTheSecondVirus;

inline const Walkthrough kWalkthroughs[] = {
    {"guanqia09 cleared", kLevel, kCleared.c_str(), "guanqia09_1", "log: onClickedn124"},
    {"guanqia09 cleared after spraying the first virus twice", kLevel, kClearedAfterTwoSprays.c_str(),
     "guanqia09_1", "log: arg1: n124 on arg2: n125"},
    {"guanqia09 door", kLevel, "show **/Content/n86\ntap **/Content/n86", "guanqia09_-1", ""},
    {"guanqia09 spray near the burning coil", kLevel, kCoilBurning.c_str(), "guanqia09_-2",
     "log: onClickedn124"},
    {"guanqia09 first virus tapped", kLevel, "show **/Content/n125\ntap **/Content/n125", "guanqia09_-3", ""},
    {"guanqia09 second virus tapped", kLevel, "tap **/Content/n133", "guanqia09_-3", ""},
};

}  // namespace walkthroughs::guanqia09
