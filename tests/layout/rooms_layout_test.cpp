// Every level's three panels at the start of the level, with an empty
// backpack and with four items in it, keep the layout rules.
#include <gtest/gtest.h>

#include <string>

#include "layout/layout_fixture.h"

namespace {

// The four largest items the player carries: the worst case for the backpack.
constexpr const char* kLargestItems[] = {"jiujingpenghuComp", "shijipingziComp", "wenxiangwithheziComp",
                                         "tuoba"};

class RoomsLayout : public LayoutFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Findings of the three panels, each with an empty and a full backpack: the
  // middle one as the level starts, then the left one and the right one.
  std::string panelReport() {
    std::string text = panelFindings();
    ui::EventContext click;
    controller()->onBtnLeftClicked(click);
    wait(0.6);
    text += panelFindings();
    controller()->onBtnRightClicked(click);
    controller()->onBtnRightClicked(click);
    wait(0.6);
    return text + panelFindings();
  }

  std::string panelFindings() {
    const std::string panel = "panel " + std::to_string(controller()->m_sceneChange->selectedIndex());
    std::string text = section(panel, layout::notAllowed(levelFindings()));
    for (const char* item : kLargestItems) {
      auto entry = ui::Packages::createObject("UIVelmora", item);
      entry->setName(item);
      hud().m_BackPack->addItem(entry);
    }
    text += section(panel + ", four items in the backpack", layout::notAllowed(levelFindings()));
    while (backpackSize() > 0) hud().m_BackPack->removeItemAt(0);
    return text;
  }

  static std::string section(const std::string& title, const std::vector<layout::Finding>& findings) {
    return findings.empty() ? std::string() : title + ":\n" + layout::report(findings);
  }
};

TEST_P(RoomsLayout, EveryPanelKeepsTheRules) {
  bootInto(GetParam());
  const std::string findings = panelReport();
  EXPECT_TRUE(findings.empty()) << "level " << GetParam() << "\n" << findings;
}

INSTANTIATE_TEST_SUITE_P(Levels, RoomsLayout, ::testing::Range(1, 41),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level" + std::to_string(info.param);
                         });

}  // namespace
