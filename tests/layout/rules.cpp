/*
 * Measures the marks that collectInk gathers from a screen or room and turns each broken rule into
 * a Finding. The rules over marks depend on list order, since a later mark counts as drawn above
 * an earlier one. The text rules pass over marks without words and marks that do not show in the
 * view. Callers join the lists of several rules, drop the permitted findings with notAllowed and
 * print the rest.
 */
#include "layout/rules.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "layout/allowed.h"

namespace layout {
namespace {

// The exception patterns are matched against this string, quoted text included, so a change of
// format changes which rows apply.
std::string subjectOf(const Ink& ink, const ui::Object& top) {
  return ink.text.empty() ? pathOf(*ink.owner, top) : pathOf(*ink.owner, top) + " \"" + ink.text + "\"";
}

// With no flags, a star in a pattern also matches slashes and so spans several path levels; a
// literal bracket has to be escaped.
bool matches(const char* pattern, const std::string& text) { return fnmatch(pattern, text.c_str(), 0) == 0; }

// The child of `content` that holds `object`, or null.
const ui::Object* roomChildOf(const ui::Object& object, const ui::Component& content) {
  // Climbs until the parent is `content`. An object outside it, or `content` itself, runs off the
  // top and gives null.
  for (const ui::Object* at = &object; at != nullptr; at = at->container()) {
    if (at->container() == &content) return at;
  }
  return nullptr;
}

// The room's walls and floor, which the heads-up display is meant to lie on.
bool isBackdrop(const ui::Object& child) {
  return child.itemName() == "BackGround" || child.itemName() == "xianzhi";
}

// The nearest object that holds both `a` and `b`, or null.
const ui::Object* commonHolder(const ui::Object& a, const ui::Object& b) {
  // The climb starts at `a` itself, so `a` is the holder when `b` lies inside it.
  for (const ui::Object* at = &a; at != nullptr; at = at->container()) {
    if (isWithin(b, *at)) return at;
  }
  return nullptr;
}

// Whether two marks meet, also as they stand in what holds them both, so that
// marks turned or scaled together are compared as they are drawn.
bool meet(const Ink& a, const Ink& b, const Box& view) {
  // Root boxes cut to the view decide first; the comparison inside the holder can only drop a
  // pair, never add one. Without a common holder the first answer stands.
  if (!a.box.intersect(view).overlaps(b.box.intersect(view))) return false;
  const ui::Object* holder = commonHolder(*a.owner, *b.owner);
  return holder == nullptr || boxIn(a, *holder).overlaps(boxIn(b, *holder));
}

// Several marks of one object can give the same paths, so equal findings are kept once, in the
// order first met.
void addOnce(std::vector<Finding>& findings, Finding finding) {
  for (const Finding& known : findings) {
    if (known.rule == finding.rule && known.subject == finding.subject && known.other == finding.other)
      return;
  }
  findings.push_back(std::move(finding));
}

}  // namespace

std::string describe(const Finding& finding) {
  return finding.rule + ": " + finding.subject + (finding.other.empty() ? "" : " <- " + finding.other);
}

std::vector<Finding> coveredTexts(const std::vector<Ink>& inks, const ui::Object& top, const Box& view) {
  std::vector<Finding> findings;
  for (std::size_t i = 0; i < inks.size(); ++i) {
    if (!inks[i].words) continue;
    const Box text = inks[i].box.intersect(view);
    if (text.empty()) continue;
    // Starts at 0 because texts below count as well. Two worded texts that meet therefore give two
    // findings, each as the subject once, while a picture below a text gives none.
    for (std::size_t j = 0; j < inks.size(); ++j) {
      // Whatever is drawn above a text hides it; a text below it garbles it too.
      const bool inTheWay = j > i || (j < i && !inks[j].text.empty());
      if (!inTheWay || !meet(inks[i], inks[j], view)) continue;
      addOnce(findings, {"covered", subjectOf(inks[i], top), subjectOf(inks[j], top)});
    }
  }
  return findings;
}

std::vector<Finding> crowdedTexts(const std::vector<Ink>& inks, const ui::Object& top, const Box& view) {
  std::vector<Finding> findings;
  for (std::size_t i = 0; i < inks.size(); ++i) {
    if (!inks[i].words || inks[i].box.intersect(view).empty()) continue;
    // Only the sides are widened, so lines stacked above one another may stand close. A tag ending
    // at 100 reaches to 106: a neighbour in the same row starting at 104 is too close, one at 110
    // is not.
    const Box& tag = inks[i].tag;
    const Box around{tag.left - kTextGap, tag.top, tag.right + kTextGap, tag.bottom};
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      if (!inks[j].words || inks[j].box.intersect(view).empty() || inks[j].owner == inks[i].owner) continue;
      // Texts on one another are covered ones; these stand apart, their tags too near.
      if (inks[i].box.overlaps(inks[j].box) || !around.overlaps(inks[j].tag, 0)) continue;
      addOnce(findings, {"too close", subjectOf(inks[i], top), subjectOf(inks[j], top)});
    }
  }
  return findings;
}

std::vector<Finding> cutTexts(const std::vector<Ink>& inks, const ui::Object& top, const Box& view) {
  std::vector<Finding> findings;
  for (const Ink& ink : inks) {
    if (!ink.words || ink.box.intersect(view).empty()) continue;
    // Either a clipping parent or the view's edge can cut a text. Texts wholly out of view were
    // skipped above, so those on another panel do not count as cut.
    if (!ink.whole.within(ink.box) || !ink.box.within(view))
      addOnce(findings, {"cut", subjectOf(ink, top), {}});
  }
  return findings;
}

std::vector<Finding> smallTexts(const std::vector<Ink>& inks, const ui::Object& top, const Box& view) {
  std::vector<Finding> findings;
  for (const Ink& ink : inks) {
    // Half a pixel of tolerance: 11.6 passes, while 11.4 is reported as "11 px". The size takes
    // the place of the other path, so exception rows match against it.
    if (!ink.words || ink.box.intersect(view).empty() || ink.pixelSize >= kSmallestText - 0.5f) continue;
    addOnce(findings, {"too small", subjectOf(ink, top), std::to_string(std::lround(ink.pixelSize)) + " px"});
  }
  return findings;
}

std::vector<Finding> outsideWindow(const std::vector<Ink>& inks, const ui::Object& top, const Box& window) {
  std::vector<Finding> findings;
  for (const Ink& ink : inks) {
    // A picture may run past its own box by design (a hill under the window's edge); its element may not.
    const Box element = ink.text.empty() ? boxOf(*ink.owner) : ink.box;
    // Marks are not cut to the window first, so one lying wholly outside is reported too.
    if (!element.within(window)) addOnce(findings, {"outside the window", subjectOf(ink, top), {}});
  }
  return findings;
}

std::vector<Finding> underHud(const ui::Component& content, const std::vector<Ink>& roomInks,
                              const std::vector<std::shared_ptr<ui::Object>>& hudParts, const ui::Object& top,
                              const Box& view) {
  std::vector<Finding> findings;
  for (const Ink& ink : roomInks) {
    // The finding names the room's direct child, not the mark, so a child with many marks under
    // one part is reported once.
    const ui::Object* child = roomChildOf(*ink.owner, content);
    if (child == nullptr || isBackdrop(*child)) continue;
    const Box mark = ink.box.intersect(view);
    if (mark.empty()) continue;
    for (const auto& part : hudParts) {
      if (part && part->isShown() && mark.overlaps(boxOf(*part)))
        addOnce(findings, {"under the heads-up display", pathOf(*child, top), pathOf(*part, top)});
    }
  }
  return findings;
}

std::vector<Finding> crowded(const std::vector<std::shared_ptr<ui::Object>>& parts, const ui::Object& top,
                             const std::vector<std::shared_ptr<ui::Object>>& others) {
  // Entries must not be null, as they are dereferenced unchecked. An empty `others` means that the
  // parts are compared among themselves, each pair once.
  std::vector<Finding> findings;
  const auto check = [&](const ui::Object& a, const ui::Object& b) {
    if (a.isShown() && b.isShown() && boxOf(a).overlaps(boxOf(b)))
      findings.push_back({"crowded", pathOf(a, top), pathOf(b, top)});
  };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (others.empty()) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) check(*parts[i], *parts[j]);
    } else {
      for (const auto& other : others) check(*parts[i], *other);
    }
  }
  return findings;
}

std::vector<Finding> notAllowed(const std::vector<Finding>& findings) {
  std::vector<Finding> left;
  for (const Finding& finding : findings) {
    const bool allowed =
        std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const AllowedException& row) {
          // One row has to fit all three fields: the rule exactly, the subject and the other by
          // pattern.
          return finding.rule == row.rule && matches(row.subject, finding.subject) &&
                 matches(row.other, finding.other);
        });
    if (!allowed) left.push_back(finding);
  }
  return left;
}

std::string report(const std::vector<Finding>& findings) {
  std::ostringstream out;
  for (const Finding& finding : findings) out << "  " << describe(finding) << "\n";
  return out.str();
}

}  // namespace layout
