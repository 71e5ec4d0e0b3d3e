// Level xiangjiejiejiekouzhao: its ending walkthroughs, played from the middle panel, and the
// step sequences they are made of.
#pragma once

#include <string>

#include "levels/walkthroughs/walkthrough_row.h"

namespace walkthroughs::xiangjiejiejiekouzhao {

inline constexpr int kLevel = 3;

// Steps that put the mask on the sister, and that sweep the dog food (the money lands in the backpack).
#define MASK_FROM_CABINET "show **/Content/guizi\ntap **/Content/guizi\nwait 1\ntap **/Content/n90\nwait 1\n"
#define MASK_ON_SISTER \
  MASK_FROM_CABINET "show **/Content/n102\ndrag **/BackPack/n90 **/Content/n102\nwait 1.5\n"
#define BROOM "show **/Content/n105\ntap **/Content/n105\nwait 1\n"
#define SWEEP_FOOD BROOM "show **/Content/n106\ndrag **/BackPack/n105 **/Content/n106\nwait 2.5\n"
#define SWEEP_BROTHER BROOM "show **/Content/n116\ndrag **/BackPack/n105 **/Content/n116\nwait 2.5\n"

inline const Walkthrough kWalkthroughs[] = {
    {"mask then money", kLevel, MASK_ON_SISTER SWEEP_FOOD "drag **/BackPack/n120 **/Content/n98",
     "xiangjiejiejiekouzhao_1", "log: arg1: n120 on arg2: n98"},
    {"broom on the brother first", kLevel,
     SWEEP_BROTHER MASK_ON_SISTER "show **/Content/n98\ndrag **/BackPack/n120 **/Content/n98",
     "xiangjiejiejiekouzhao_1", "log: arg1: n105 on arg2: n116"},
    {"money before the mask", kLevel, SWEEP_FOOD "drag **/BackPack/n120 **/Content/n102",
     "xiangjiejiejiekouzhao_-1", "log: arg1: n120 on arg2: n102"},
    // The stage is set when the mask's scene completes; the blocker has gone at 0.5 s.
    {"money while the mask goes on", kLevel,
     SWEEP_FOOD MASK_FROM_CABINET "show **/Content/n102\ndrag **/BackPack/n90 **/Content/n102\nwait 0.6\n"
                                  "drag **/BackPack/n120 **/Content/n98",
     "xiangjiejiejiekouzhao_-1", "log: arg1: n120 on arg2: n98"},
    {"mask in the bin", kLevel,
     MASK_FROM_CABINET "show **/Content/n101\ndrag **/BackPack/n90 **/Content/n101\nwait 1\n" SWEEP_FOOD
                       "drag **/BackPack/n120 **/Content/n102",
     "xiangjiejiejiekouzhao_-1", "log: arg1: n90 on arg2: n101"},
    {"tapping the sister", kLevel, "tap **/Content/n102", "xiangjiejiejiekouzhao_-2", ""},
    {"tapping the sister with the money", kLevel, SWEEP_FOOD "tap **/Content/n102",
     "xiangjiejiejiekouzhao_-2", "log: arg1: n105 on arg2: n106"},
};

#undef MASK_FROM_CABINET
#undef MASK_ON_SISTER
#undef BROOM
#undef SWEEP_FOOD
#undef SWEEP_BROTHER

}  // namespace walkthroughs::xiangjiejiejiekouzhao
