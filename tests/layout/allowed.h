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
    // An ending not reached yet shows its picture grey behind a big question mark, on purpose.
    {"covered", "UIAchievement/*/achieveitem/achieveitem/*", "UIAchievement/*/achieveitem/wenhao*",
     "the question mark hides an ending not reached yet"},
};

}  // namespace layout
