// Level jishichuli: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::jishichuli {

inline constexpr int kLevel = 4;

// Two counted taps on the juice make the stool pickable; the stool goes to the empty place.
#define STOOL_PLACED                                                                 \
  "tap **/Content/n137\nwait 1\ntap **/Content/n134\nwait 1\nshow **/Content/n146\n" \
  "drag **/BackPack/n134 **/Content/n146\nwait 1\n"
#define BAG_IN_BIN \
  STOOL_PLACED     \
  "tap **/Content/n127\nwait 1\nshow **/Content/n101\ndrag **/BackPack/n127 **/Content/n101\nwait 1\n"

inline const Walkthrough kWalkthroughs[] = {
    {"bag in the bin then the door", kLevel, BAG_IN_BIN "show **/Content/n123\ntap **/Content/n123",
     "jishichuli_1", "log: arg1: n127 on arg2: n101"},
    {"phone counted first", kLevel,
     "tap **/Content/n138\nwait 1\n" BAG_IN_BIN "show **/Content/n123\ntap **/Content/n123", "jishichuli_1",
     "log: arg1: n134 on arg2: n146"},
    {"door first", kLevel, "show **/Content/n123\ntap **/Content/n123", "jishichuli_-1", ""},
    {"door after the stool", kLevel, STOOL_PLACED "show **/Content/n123\ntap **/Content/n123",
     "jishichuli_-1", "log: arg1: n134 on arg2: n146"},
};

#undef STOOL_PLACED
#undef BAG_IN_BIN

}  // namespace walkthroughs::jishichuli
