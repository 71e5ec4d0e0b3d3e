// Touch input through the root: hit testing, clicks, bubbling, dragging,
// multi-touch and screen scale.
#include "ui_test_support.h"

namespace uitest {
namespace {

// Feeds raw touches into root() and checks which object is hit, which listeners run and what
// moves. Each test begins with the package screen; press puts one finger down on the centre of an
// object, and a test that needs a release, a move or a second finger sends it itself. Coordinates
// go in as screen pixels, which equal root units until a test sets a screen scale. A touch is
// known by its id from touchDown to touchUp, so the calls for one finger must use the same id.
class InputTest : public ScreenTest {
 protected:
  void press(const ui::Object& o, int id = 0) {
    const ui::Point p = centreOf(o);
    root().touchDown(id, p.x, p.y);
  }
};

TEST_F(InputTest, HitTestSkipsHiddenAndUntouchableAndKeepsTopmostFirst) {
  auto button = std::dynamic_pointer_cast<ui::Component>(screen->getChild("btnStart"));
  auto panel = std::dynamic_pointer_cast<ui::Component>(screen->getChild("panel"));
  EXPECT_EQ(root().hitTest(centreOf(*button)), button->getChild("bg")) << "the title is not touchable";
  // The virus is not hit itself, so the test falls through to the background behind it.
  EXPECT_EQ(root().hitTest(centreOf(*screen->getChild("virus"))), screen->getChild("bg"));

  panel->setTouchable(false);
  EXPECT_EQ(root().hitTest(centreOf(*panel->getChild("n1"))), screen->getChild("bg")) << "whole subtree";
  screen->getChild("grp")->setVisible(false);
  EXPECT_FALSE(button->isShown()) << "hidden with its group";
  EXPECT_EQ(root().hitTest(centreOf(*button)), screen->getChild("bg"));

  // Sorting order before child order; a transparent graph still catches touches.
  auto low = std::make_shared<ui::Graph>();
  auto high = std::make_shared<ui::Graph>();
  // Both graphs cover the same square, so (20, 20) is inside both and only the order decides.
  for (auto& g : {low, high}) {
    g->setSize(50, 50);
    g->setPosition(10, 10);
    g->setColor({0, 0, 0, 0});
    root().addChild(g);
  }
  EXPECT_EQ(root().hitTest({20, 20}), high);
  // Order 1 lifts `low` over `high`, which was added later but keeps the default order.
  low->setSortingOrder(1);
  EXPECT_EQ(root().hitTest({20, 20}), low);
  low->setVisible(false);
  EXPECT_EQ(root().hitTest({20, 20}), high);
}

TEST_F(InputTest, ClickBubblesFromTheTouchedObjectUpAndRunsTheClickAction) {
  auto button = std::dynamic_pointer_cast<ui::Button>(screen->getChild("btnStart"));
  std::vector<std::string> log;
  button->onClick([&](ui::EventContext& e) {
    log.push_back("button from " + e.initiator->name());
    EXPECT_EQ(e.sender, button);
  });
  screen->onClick([&](ui::EventContext& e) { log.push_back("screen from " + e.initiator->name()); });
  // The touch lands on "bg" inside the button. That stays the initiator all the way up, while the
  // sender is the object whose listener is running.
  tap(*button);
  EXPECT_EQ(log, (std::vector<std::string>{"button from bg", "screen from bg"}));
  EXPECT_EQ(screen->getController("c1")->selectedPage(), "levels1") << "package click action";

  button->onClick([](ui::EventContext& e) { e.stopPropagation(); });
  // The first listener on the button still logs, giving the third entry; the screen's would have
  // been the fourth.
  tap(*button);
  EXPECT_EQ(log.size(), 3u) << "stopped at the button";
}

TEST_F(InputTest, PressAndReleaseMustBeOnTheSameObject) {
  auto button = std::dynamic_pointer_cast<ui::Button>(screen->getChild("btnStart"));
  int buttonClicks = 0, screenClicks = 0;
  button->onClick([&](ui::EventContext&) { ++buttonClicks; });
  screen->onClick([&](ui::EventContext&) { ++screenClicks; });

  press(*button);
  EXPECT_EQ(button->stateController()->selectedPage(), "down");
  // A touch at the virus lands on the screen's background, so the nearest object holding both
  // press and release is the screen, not the button.
  const ui::Point off = centreOf(*screen->getChild("virus"));
  root().touchMove(0, off.x, off.y);
  root().touchUp(0, off.x, off.y);
  EXPECT_EQ(button->stateController()->selectedPage(), "up");
  EXPECT_EQ(buttonClicks, 0);
  EXPECT_EQ(screenClicks, 1) << "the click goes to the object holding both";

  // Released on another child of the button: still the button's click.
  press(*button->getChild("bg"));
  const ui::Point corner = button->localToRoot({2, 2});
  root().touchUp(0, corner.x, corner.y);
  EXPECT_EQ(buttonClicks, 1);
}

TEST_F(InputTest, DragStartsAfterAFewPixelsFollowsAndEndsOnce) {
  auto mask = screen->getChild("mask");
  std::vector<std::string> log;
  mask->onDragStart([&](ui::EventContext&) { log.push_back("start"); });
  mask->onDragMove([&](ui::EventContext&) { log.push_back("move"); });
  mask->onDragEnd([&](ui::EventContext&) { log.push_back("end"); });
  mask->onClick([&](ui::EventContext&) { log.push_back("click"); });
  const ui::Point p = centreOf(*mask);
  root().touchDown(3, p.x, p.y);
  root().touchMove(3, p.x + 3, p.y);
  EXPECT_TRUE(log.empty()) << "below the threshold";
  EXPECT_FLOAT_EQ(mask->x(), 100);
  // This one move crosses the threshold and gives both "start" and "move"; the next gives the
  // second "move".
  root().touchMove(3, p.x + 20, p.y + 10);
  EXPECT_TRUE(mask->isDragging());
  EXPECT_FLOAT_EQ(mask->x(), 120) << "the grabbed point stays under the finger";
  EXPECT_FLOAT_EQ(mask->y(), 510);
  root().touchMove(3, p.x + 30, p.y + 10);
  root().touchUp(3, p.x + 30, p.y + 10);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "move", "move", "end"})) << "no click after a drag";
  EXPECT_FLOAT_EQ(mask->x(), 130);
  EXPECT_FALSE(mask->isDragging());
}

TEST_F(InputTest, PreventedDragStartLeavesTheObjectAndCodeCanDragAnything) {
  auto mask = screen->getChild("mask");
  auto virus = screen->getChild("virus");
  mask->onDragStart([virus](ui::EventContext& e) {
    e.preventDefault();
    virus->startDrag(e.touchId);
  });
  int virusMoves = 0, virusEnds = 0;
  virus->onDragMove([&](ui::EventContext&) { ++virusMoves; });
  virus->onDragEnd([&](ui::EventContext&) { ++virusEnds; });
  const ui::Point p = centreOf(*mask);
  root().touchDown(0, p.x, p.y);
  root().touchMove(0, p.x + 10, p.y);
  root().touchMove(0, p.x + 40, p.y);
  EXPECT_FLOAT_EQ(mask->x(), 100);
  EXPECT_FLOAT_EQ(virus->x(), 830) << "follows from where the drag began";
  virus->stopDrag();
  root().touchMove(0, p.x + 60, p.y);
  root().touchUp(0, p.x + 60, p.y);
  EXPECT_FLOAT_EQ(virus->x(), 830);
  // The moves to +10, which began the drag, and to +40 count; the one to +60 comes after stopDrag.
  EXPECT_EQ(virusMoves, 2);
  EXPECT_EQ(virusEnds, 0) << "stopDrag sends no end";
}

TEST_F(InputTest, MultiTouchOffFollowsOnlyTheFirstTouch) {
  auto button = screen->getChild("btnStart");
  int begins = 0;
  button->onTouchBegin([&](ui::EventContext&) { ++begins; });
  root().setMultiTouch(false);
  press(*button, 1);
  press(*button, 2);
  EXPECT_EQ(begins, 1);
  EXPECT_TRUE(root().isTouchDown(1));
  EXPECT_FALSE(root().isTouchDown(2));
  // A release at (0, 0), away from the button, still ends touch 1. Touch 2 was ignored above, so
  // it presses anew.
  root().touchUp(1, 0, 0);
  press(*button, 2);
  EXPECT_EQ(begins, 2) << "a new first touch after the release";
  root().touchUp(2, 0, 0);
  root().setMultiTouch(true);
  press(*button, 1);
  press(*button, 2);
  EXPECT_EQ(begins, 4);
}

TEST_F(InputTest, ScreenScaleTargetPositionAndFocus) {
  root().setScreenScale(0.5f, 0.5f);
  auto panel = std::dynamic_pointer_cast<ui::Component>(screen->getChild("panel"));
  const ui::Point inRoot = panel->getChild("n1")->localToRoot({10, 10});
  // Touches come in screen pixels and are divided by the scale: at 0.5, a root x of 100 is touched
  // at 50.
  root().touchDown(0, inRoot.x / 2, inRoot.y / 2);
  EXPECT_EQ(root().touchTarget(), panel->getChild("n1"));
  EXPECT_FLOAT_EQ(root().touchPosition(0).x, inRoot.x);
  root().touchUp(0, inRoot.x / 2, inRoot.y / 2);
  panel->requestFocus();
  EXPECT_EQ(root().focus(), panel);
  // Disposing of the focused object has to clear the focus, or root() would go on naming a dead
  // object.
  panel->dispose();
  EXPECT_EQ(root().focus(), nullptr);
}

}  // namespace
}  // namespace uitest
