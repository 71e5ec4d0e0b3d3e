// Page selectors: selection, the page-changed event and page-dependent settings.
#include "ui_test_support.h"

namespace uitest {
namespace {

// Changes pages on the controllers of a screen built from the package and reads back how its
// children follow. SetUp builds a new "Screen" for each test, so page changes made on one test's
// screen do not reach the next. The tests select a page through c1 or mode, then look at the
// selection, the events or the children. Where a setting tweens, engine_.advance moves time on by
// hand, so values can be checked halfway and at the end.
class ControllerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen = create("Screen");
    c1 = screen->getController("c1");
    mode = screen->getController("mode");
    screen->getTransition("t0")->stop(false);  // its auto-play would animate the same children
  }
  std::shared_ptr<ui::Component> screen;
  std::shared_ptr<ui::Controller> c1, mode;
};

TEST_F(ControllerTest, PagesAndSelectionByIndexOrName) {
  EXPECT_EQ(c1->pageNames(), (std::vector<std::string>{"main", "levels1", "levels2"}));
  EXPECT_EQ(mode->selectedIndex(), 1);
  EXPECT_EQ(mode->selectedPage(), "night");
  c1->setSelectedPage("levels2");
  EXPECT_EQ(c1->selectedIndex(), 2);
  // previousIndex() is the page left by the last change: 0 ("main"), since c1 went straight from 0
  // to 2.
  EXPECT_EQ(c1->previousIndex(), 0);
  c1->setSelectedIndex(7);
  c1->setSelectedPage("nowhere");
  EXPECT_EQ(c1->selectedIndex(), 2) << "bad index or name changes nothing";
  EXPECT_EQ(c1->owner(), screen.get());
}

TEST_F(ControllerTest, ChangedFiresForNewPagesOnlyWithOwnerAndController) {
  std::vector<std::string> seen;
  c1->onChanged([&](ui::EventContext& e) {
    EXPECT_EQ(e.sender, screen);
    auto* c = std::any_cast<std::shared_ptr<ui::Controller>>(&e.data);
    ASSERT_TRUE(c);
    seen.push_back((*c)->selectedPage());
  });
  EXPECT_EQ(c1->onChanged("k", [&](ui::EventContext&) { seen.push_back("k"); }) > 0, true);
  EXPECT_EQ(c1->onChanged("k", [&](ui::EventContext&) { seen.push_back("K"); }), 0);
  // From "main", index 1 is a new page and runs both listeners; choosing 1 again runs neither;
  // going back to "main" runs both again. That makes four entries, in the order the listeners were
  // added.
  c1->setSelectedIndex(1);
  c1->setSelectedIndex(1);
  c1->setSelectedPage("main");
  EXPECT_EQ(seen, (std::vector<std::string>{"levels1", "k", "main", "k"}));
  // With "k" still registered the last entry would be "k", as it runs after the first listener.
  c1->removeChangedListener("k");
  c1->setSelectedIndex(2);
  EXPECT_EQ(seen.back(), "levels2");
}

TEST_F(ControllerTest, VisibleTextLookIconAndSizeSettingsFollowThePage) {
  auto back = screen->getChild("btnBack");
  back->setVisible(true);  // the element itself is hidden in the package
  auto title = screen->getChild("title");
  auto logo = screen->getChild("logo");
  auto loader = std::dynamic_pointer_cast<ui::Loader>(screen->getChild("loaderIcon"));
  auto virus = screen->getChild("virus");

  EXPECT_FALSE(back->isShown()) << "main page";
  c1->setSelectedPage("levels1");
  EXPECT_TRUE(back->isShown());
  EXPECT_EQ(title->text(), "第一章");
  c1->setSelectedPage("main");
  EXPECT_FALSE(back->isShown());
  EXPECT_EQ(title->text(), "口罩大作战") << "unlisted page restores the element's own value";

  // "night" was applied at creation.
  EXPECT_EQ(logo->look()->source, "picMask");
  EXPECT_EQ(loader->content()->itemName(), "Tag");
  EXPECT_EQ(virus->width(), 90);
  mode->setSelectedPage("day");
  EXPECT_EQ(logo->look()->primitives.size(), 3u) << "back to its own picture";
  EXPECT_NE(logo->look()->source, "picMask");
  EXPECT_EQ(loader->url(), "ui://t3stpkg0pic0m1");
  EXPECT_EQ(loader->content()->itemName(), "picMask");
  EXPECT_EQ(virus->width(), 60);
}

TEST_F(ControllerTest, TweenedSettingsMoveOverTimeUnlessSwitchedOff) {
  auto panel = screen->getChild("panel");
  c1->setSelectedPage("levels1");
  EXPECT_EQ(panel->x(), 20) << "a tween starts from where the panel is";
  // 0.15 s is partway from 20 to -300; the 0.2 s added below brings the total to 0.35 s, past the
  // end.
  engine_.advance(0.15);
  EXPECT_LT(panel->x(), 20);
  EXPECT_GT(panel->x(), -300);
  engine_.advance(0.2);
  EXPECT_FLOAT_EQ(panel->x(), -300);

  c1->setSelectedPage("levels2", false);
  EXPECT_FLOAT_EQ(panel->x(), 20) << "tween off for this selection";
  EXPECT_FLOAT_EQ(panel->y(), 560);

  // The switch is static and not tied to this screen, so it is turned on again at once, or later
  // tests would see no tweens.
  ui::Controller::setGearTweensEnabled(false);
  c1->setSelectedPage("main");
  ui::Controller::setGearTweensEnabled(true);
  EXPECT_FLOAT_EQ(panel->y(), 20) << "global switch";
}

TEST_F(ControllerTest, ColourAndAlphaTweensBlend) {
  auto bg = screen->getChild("bg");
  auto virus = screen->getChild("virus");
  mode->setSelectedPage("day");
  engine_.advance(0.25);
  // Red runs from 0x1b (27) at night to 0x87 (135) by day, so a blend lies strictly between.
  const ui::Color mid = bg->color();
  EXPECT_GT(mid.r, 0x1b);
  EXPECT_LT(mid.r, 0x87);
  engine_.advance(0.3);
  EXPECT_EQ(bg->color(), (ui::Color{0x87, 0xce, 0xeb, 255}));

  c1->setSelectedPage("levels2");
  engine_.advance(1);
  EXPECT_FLOAT_EQ(virus->alpha(), 0);
  c1->setSelectedPage("main");
  engine_.advance(1);
  EXPECT_FLOAT_EQ(virus->alpha(), 0.8f);
}

}  // namespace
}  // namespace uitest
