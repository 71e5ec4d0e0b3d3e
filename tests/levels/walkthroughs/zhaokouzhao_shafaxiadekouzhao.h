// Levels zhaokouzhao and shafaxiadekouzhao: their ending walkthroughs, played from the
// middle panel, and the step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::zhaokouzhao_shafaxiadekouzhao {

// Plays levels 1 and 2 from one table, with the level number written in each row instead of a
// shared constant. A row's key ends in _1 for a cleared level and in a negative number for the
// other endings. Each tap that picks up an item is followed by a wait, because the later drag
// takes the item from BackPack. In the row with the tape after the mask, the drop goes to n92
// while the expected log line still names n89.
inline const Walkthrough kWalkthroughs[] = {
    {"zhaokouzhao cleared", 1,
     "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\nshow **/Content/n86\ntap "
     "**/Content/n86",
     "zhaokouzhao_1", "log: arg1: n90 on arg2: n89"},
    {"zhaokouzhao door first", 1, "show **/Content/n86\ntap **/Content/n86", "zhaokouzhao_-1", ""},
    {"zhaokouzhao tape on the boy", 1,
     "show **/Content/guizi\ntap **/Content/guizi\nwait 1\ntap **/Content/jiaodai\nwait 1\nshow "
     "**/Content/n89\n"
     "drag **/BackPack/jiaodai **/Content/n89",
     "zhaokouzhao_-2", "log: arg1: jiaodai on arg2: n89"},
    {"zhaokouzhao tape on the boy after the mask", 1,
     "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\nshow **/Content/guizi\ntap "
     "**/Content/guizi\nwait 1\ntap **/Content/jiaodai\nwait 1\nshow **/Content/n92\n"
     "drag **/BackPack/jiaodai **/Content/n92",
     "zhaokouzhao_-2", "log: arg1: jiaodai on arg2: n89"},
    {"shafaxiadekouzhao cleared", 2,
     "tap **/Content/n90\nwait 1\nshow **/Content/n101\ndrag **/BackPack/n90 **/Content/n101",
     "shafaxiadekouzhao_1", "log: arg1: n90 on arg2: n101"},
    {"shafaxiadekouzhao mask on the sister", 2,
     "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n102", "shafaxiadekouzhao_-1",
     "log: arg1: n90 on arg2: n102"},
};

}  // namespace walkthroughs::zhaokouzhao_shafaxiadekouzhao
