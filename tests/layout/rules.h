// The layout rules every screen and room keeps, over the marks of ink.h:
// texts stay readable, the room keeps clear of the heads-up display, and a
// screen stays inside the window. A finding names what breaks a rule.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layout/ink.h"
#include "ui/component.h"

namespace layout {

struct Finding {
  std::string rule;  // "covered", "too close", "cut", "too small", "under the heads-up display", "outside the
                     // window", "crowded"
  std::string subject;  // path of what suffers, with its text
  std::string other;    // path of what is in the way
};

std::string describe(const Finding& finding);

// Texts among `inks` on which a later mark of `inks` lies; only marks meeting
// `view` count, cut to it.
std::vector<Finding> coveredTexts(const std::vector<Ink>& inks, const ui::Object& top, const Box& view);

// The least room between two texts side by side, so that they read apart.
inline constexpr float kTextGap = 6;

// Texts among `inks` that come closer to another text than kTextGap, where
// both show in `view`: they run into each other.
std::vector<Finding> crowdedTexts(const std::vector<Ink>& inks, const ui::Object& top, const Box& view);

// Texts among `inks` that show in `view` only in part: cut where a component
// clips its children or by the edge of `view`.
std::vector<Finding> cutTexts(const std::vector<Ink>& inks, const ui::Object& top, const Box& view);

// The smallest font size a text of the game may show at on the root.
inline constexpr float kSmallestText = 12;

// Texts among `inks` shown in `view` at less than kSmallestText.
std::vector<Finding> smallTexts(const std::vector<Ink>& inks, const ui::Object& top, const Box& view);

// Marks that leave `window`.
std::vector<Finding> outsideWindow(const std::vector<Ink>& inks, const ui::Object& top, const Box& window);

// Room children of `content` (the room's backdrop aside) with a mark in `view`
// that meets one of `hudParts` (shown ones only); one finding per child and part.
std::vector<Finding> underHud(const ui::Component& content, const std::vector<Ink>& roomInks,
                              const std::vector<std::shared_ptr<ui::Object>>& hudParts, const ui::Object& top,
                              const Box& view);

// Shown `parts` that overlap one another; with `others`, shown parts that overlap one of those.
std::vector<Finding> crowded(const std::vector<std::shared_ptr<ui::Object>>& parts, const ui::Object& top,
                             const std::vector<std::shared_ptr<ui::Object>>& others = {});

// The findings that no row of the table of allowed exceptions names.
std::vector<Finding> notAllowed(const std::vector<Finding>& findings);

// One line per finding, for a test failure.
std::string report(const std::vector<Finding>& findings);

}  // namespace layout
