// The closing picture: each of its three panels keeps its texts readable, and
// its credits roll comes to rest with the last lines in view.
#include <gtest/gtest.h>

#include <memory>

#include "layout/layout_fixture.h"
#include "ui/packages.h"

namespace {

class EndingContent : public LayoutFixture {
 protected:
  void SetUp() override {
    boot();
    content_ =
        std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("UIVelmora", "ContentEnd"));
    ASSERT_NE(content_, nullptr);
    ui::Root::instance().addChild(content_);
  }
  // Shows panel `panel` (0 to 2) in the window.
  void showPanel(int panel) { content_->setX(-window().width() * panel); }

  std::shared_ptr<ui::Component> content_;
};

TEST_F(EndingContent, EveryPanelKeepsItsTextsReadable) {
  wait(1);
  for (int panel = 0; panel < 3; ++panel) {
    showPanel(panel);
    const auto findings = layout::notAllowed(readable(layout::collectInk(*content_, fonts()), *content_));
    EXPECT_TRUE(findings.empty()) << "panel " << panel << "\n" << layout::report(findings);
  }
}

TEST_F(EndingContent, TheCreditsRollComesToRestWithItsLastLinesInView) {
  showPanel(2);
  auto roll = std::dynamic_pointer_cast<ui::Component>(content_->getChild("n182"));
  ASSERT_NE(roll, nullptr);
  auto lastLines = roll->getChild("n269");
  ASSERT_NE(lastLines, nullptr);
  // Above the bar that holds the close button.
  const layout::Box view{0, 0, window().width(), content_->getChild("n188")->y()};
  wait(40);
  EXPECT_TRUE(layout::boxOf(*lastLines).within(view)) << lastLines->text();
  const float restingY = roll->y();
  const auto findings =
      layout::notAllowed(layout::coveredTexts(layout::collectInk(*roll, fonts()), *content_, view));
  EXPECT_TRUE(findings.empty()) << layout::report(findings);
  wait(20);
  EXPECT_FLOAT_EQ(roll->y(), restingY);
}

}  // namespace
