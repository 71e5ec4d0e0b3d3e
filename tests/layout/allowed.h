// The one table of layout findings that are meant to be: each row names the
// rule, what suffers and what is in the way (shell patterns over the paths of
// rules.h, "*" for any), and why it is right as it is.
#pragma once

namespace layout {

struct AllowedException {
  const char* rule;
  const char* subject;
  const char* other;
  const char* reason;
};

inline constexpr AllowedException kAllowed[] = {
    // Rugs: flat, unlabelled and untouchable, they are part of the floor the bar lies on.
    {"under the heads-up display", "levelguanqia07/Content/n113", "*", "a rug on the floor"},
    {"under the heads-up display", "levelguanqia08/Content/n97", "*", "a rug on the floor"},
    {"under the heads-up display", "levelguanqia12/Content/n111", "*", "a rug on the floor"},
    {"under the heads-up display", "levelguanqia13/Content/n123", "*", "a rug on the floor"},
    {"under the heads-up display", "levelguanqia18/Content/n111", "*", "a rug on the floor"},
    {"under the heads-up display", "levelguanqia20/Content/n126", "*", "a rug on the floor"},
    {"under the heads-up display", "leveljishichuli/Content/n149", "*", "a rug on the floor"},
    {"under the heads-up display", "levelxiangjiejiejiekouzhao/Content/n113", "*", "a rug on the floor"},
    // Night falls over the whole of level 8's room: a dark veil that its labels show through.
    {"covered", "levelguanqia08/Content/*", "levelguanqia08/Content/n113",
     "the night darkens the whole room"},
    {"under the heads-up display", "levelguanqia08/Content/n113", "*", "the night darkens the whole room"},
    // In level 7's endings the apple flies to the boy's mouth and goes behind his face as he eats it.
    {"covered", "levelguanqia07/Content/n1[12][09]/*", "levelguanqia07/Content/n131/*", "the apple is eaten"},
    // In level 17's cleared ending the phone-hammer swings down onto the rock, its name tag with it.
    {"covered", "levelguanqia17/Content/n127/*", "levelguanqia17/Content/n114/*",
     "the hammer strikes the rock"},
    // In level 18's bed ending the virus rises from behind the bed.
    {"covered", "levelguanqia18/Content/n115/*", "levelguanqia18/Content/n118/*",
     "the virus comes out from behind the bed"},
    // A sprayed virus shakes off its life under the spray's mist.
    {"covered", "level*/Content/*/n107 \"消灭!\"", "level*/Content/*/n108*",
     "the spray's mist over the virus it kills"},
    // Level 19's drone flies in past the balcony window and lands on the pad's H.
    {"covered", "levelguanqia19/Content/n108 *", "levelguanqia19/Content/n134 *",
     "the drone flies past the window"},
    {"covered", "levelguanqia19/Content/n134 *", "levelguanqia19/Content/n108 *",
     "the drone flies past the window"},
    {"covered", "levelguanqia19/Content/n146/tingjiping \"H\"", "levelguanqia19/Content/n134 *",
     "the drone lands on the pad"},
    // An ending not reached yet shows its picture grey behind a big question mark, on purpose.
    {"covered", "UIAchievement/*/achieveitem/achieveitem/*", "UIAchievement/*/achieveitem/wenhao*",
     "the question mark hides an ending not reached yet"},
};

}  // namespace layout
