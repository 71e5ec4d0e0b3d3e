// Every room of the first chapter keeps the layout rules in the states that
// play reaches: on all three panels after each step of every ending
// walkthrough, and in the ending's scene before its dialog comes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "layout/layout_fixture.h"
#include "levels/walkthroughs/chapter1.h"

namespace {

class PlayLayout : public LayoutFixture, public ::testing::WithParamInterface<Walkthrough> {
 protected:
  static constexpr double kSampleSeconds = 0.2;

  // Adds the findings that no earlier state showed, under `state`: of the three
  // panels while the player may pan, of the room as shown while the input is
  // locked. While a scene plays, people and things move, grow and turn on
  // purpose; what they may not do then is cover a text.
  void check(const std::string& state, bool playing = false) {
    if (blocked()) {
      note(levelFindings(), "as shown, " + state, playing);
      return;
    }
    for (int panel = 0; panel < 3; ++panel)
      note(levelFindingsOnPanel(panel), "panel " + std::to_string(panel) + ", " + state, playing);
  }

  void note(const std::vector<layout::Finding>& findings, const std::string& where, bool playing) {
    for (const layout::Finding& finding : layout::notAllowed(findings)) {
      if (playing && finding.rule != "covered") continue;
      const std::string line = layout::describe(finding);
      if (seen_.insert(line).second) report_ += "  " + line + "  (" + where + ")\n";
    }
  }

  std::set<std::string> seen_;
  std::string report_;
};

TEST_P(PlayLayout, EveryStepKeepsTheRules) {
  const Walkthrough& w = GetParam();
  bootInto(w.level);
  std::istringstream lines(w.steps);
  std::string line, last = "the start";
  while (std::getline(lines, line)) {
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    // A state stands where the steps let time pass: before the next action.
    if (line.rfind("wait", 0) != 0) check("after " + last);
    run(line);
    if (line.rfind("wait", 0) != 0) last = line;
  }
  // The ending's scene, as it plays and at its end, when its achievement is recorded.
  for (int sample = 0; sample < 50 && !data().getAchievementsState(w.key); ++sample) {
    check("the ending's scene at " + std::to_string(sample * kSampleSeconds).substr(0, 3) + " s", true);
    wait(kSampleSeconds);
  }
  ASSERT_TRUE(data().getAchievementsState(w.key)) << output();
  check("the end of the ending's scene");
  EXPECT_TRUE(report_.empty()) << w.name << "\n" << report_;
}

INSTANTIATE_TEST_SUITE_P(Chapter1, PlayLayout, ::testing::ValuesIn(chapterOneWalkthroughs()),
                         [](const auto& info) { return walkthroughName(info.param); });

}  // namespace
