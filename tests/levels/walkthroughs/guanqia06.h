// Level guanqia06: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::guanqia06 {

// Builds the winning script from reusable steps and lists it beside the failing ones, so that a
// change to a step reaches each row using it.
inline constexpr int kLevel = 6;

inline constexpr const char* kTakeBottle =
    "show **/Content/n132\ntap **/Content/n132\nwait 1\nshow **/Content/n127\n";
// Repeatable because n132 stays in the backpack after a pour; the wait lets one pour finish before
// the next drag.
inline constexpr const char* kPour = "drag **/BackPack/n132 **/Content/n127\nwait 1.5\n";
inline constexpr const char* kSprayTheVirus =
    "tap **/Content/n127\nwait 1\ndrag **/BackPack/n127 **/Content/n130";

// Three pours come before the spray. The spray steps alone lead to guanqia06_-2 with the same log
// line, so only the ending separates the two rows.
inline const std::string kCleared = std::string(kTakeBottle) + kPour + kPour + kPour + kSprayTheVirus;

inline const Walkthrough kWalkthroughs[] = {
    {"guanqia06 cleared", kLevel, kCleared.c_str(), "guanqia06_1", "log: arg1: n127 on arg2: n130"},
    {"guanqia06 door", kLevel, "show **/Content/n86\ntap **/Content/n86", "guanqia06_-1", ""},
    {"guanqia06 empty spray can", kLevel, kSprayTheVirus, "guanqia06_-2", "log: arg1: n127 on arg2: n130"},
    {"guanqia06 virus tapped", kLevel, "tap **/Content/n130", "guanqia06_-3", ""},
};

}  // namespace walkthroughs::guanqia06
