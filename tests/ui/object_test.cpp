// Objects: geometry, pivots, coordinates, display order and dispose.
#include <algorithm>
#include <limits>

#include "object_extras.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using ui::Point;

// Compares with a tolerance of 0.001, because rotations and scales leave small float errors; what
// tells the case apart in a failure.
void expectNear(Point actual, Point expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(UiTest, SetSizeKeepsThePivotPointUnlessToldOrAnchored) {
  struct Case {
    float px, py;
    bool anchor, ignorePivot;
    // The pivot point stays put, so the position moves back by pivot * growth. Both sides grow by
    // 100: pivot 0.5 gives 10 - 50 = -40 and 20 - 50 = -30, pivot (1, 0) gives 10 - 100 = -90 and
    // leaves y at 20. An anchored position is the pivot point itself and needs no correction.
    Point position;  // after resizing 100x50 -> 200x150 at (10, 20)
  };
  for (const Case& c : {Case{0, 0, false, false, {10, 20}}, Case{0.5f, 0.5f, false, false, {-40, -30}},
                        Case{0.5f, 0.5f, false, true, {10, 20}}, Case{0.5f, 0.5f, true, false, {10, 20}},
                        Case{1, 0, false, false, {-90, 20}}}) {
    ui::Graph g;
    g.setSize(100, 50);
    g.setPivot(c.px, c.py, c.anchor);
    g.setPosition(10, 20);
    g.setSize(200, 150, c.ignorePivot);
    expectNear({g.x(), g.y()}, c.position, "pivot " + std::to_string(c.px) + (c.anchor ? " anchor" : ""));
  }
}

TEST_F(UiTest, LocalToRootAndBackThroughScaledPivotedParents) {
  auto outer = std::make_shared<ui::Component>();
  outer->setSize(200, 100);
  outer->setPosition(100, 50);
  outer->setPivot(0.5f, 0.5f);
  // Doubling around the pivot puts outer's own (0, 0) at 200 - 2 * 100 = 0 and 100 - 2 * 50 = 0 on
  // the root.
  outer->setScale(2, 2);  // pivot (100, 50) stays at root (200, 100)
  auto inner = std::make_shared<ui::Component>();
  inner->setSize(40, 40);
  inner->setPivot(0.5f, 0.5f, true);
  inner->setPosition(20, 20);  // centre at outer (20, 20): top-left at (0, 0)
  outer->addChild(inner);
  root().addChild(outer);

  struct Case {
    Point local, rootPoint;
  };
  // Inner's corner lies on outer's corner, which lies on the root's, so just the factor 2 is left:
  // (40, 10) becomes (80, 20). Both directions are checked with the same pairs.
  for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{20, 20}, {40, 40}}, Case{{40, 10}, {80, 20}}}) {
    expectNear(inner->localToRoot(c.local), c.rootPoint, "to root");
    expectNear(inner->rootToLocal(c.rootPoint), c.local, "to local");
  }
  expectNear(outer->localToRoot({100, 50}), {200, 100}, "pivot stays");
}

TEST_F(UiTest, RotationTurnsAroundThePivot) {
  ui::Graph g;
  g.setSize(100, 100);
  g.setPivot(0.5f, 0.5f);
  g.setRotation(90);
  // The point lies 50 to the right of the centre. With y pointing down, a quarter turn clockwise
  // puts it 50 below the centre, at (50, 100).
  expectNear(g.localToParent({100, 50}), {50, 100}, "right middle goes down");
  expectNear(g.localToParent({50, 50}), {50, 50}, "centre stays");
}

TEST_F(UiTest, ScreenScaleMapsWindowPixelsToRoot) {
  // Window pixels are root units times the scale plus the offset: 200 * 0.5 + 10 = 110 and 100 *
  // 0.5 + 20 = 70.
  root().setScreenScale(0.5f, 0.5f, 10, 20);
  expectNear(root().screenToRoot({110, 70}), {200, 100}, "screen to root");
  expectNear(root().rootToScreen({200, 100}), {110, 70}, "root to screen");
}

TEST_F(UiTest, DisplayOrderBySortingOrderThenChildOrder) {
  auto parent = std::make_shared<ui::Component>();
  std::vector<std::shared_ptr<ui::Object>> made;
  // Names are the child indices. Order 0 comes first, then ascending orders, and equal orders keep
  // child order: 0 and 2, then 3 and 4 with order 5, then 1 with the largest int, which gives
  // 02341.
  for (int order : {0, std::numeric_limits<int>::max(), 0, 5, 5}) {
    auto g = std::make_shared<ui::Graph>();
    g->setName(std::to_string(made.size()));
    g->setSortingOrder(order);
    parent->addChild(g);
    made.push_back(g);
  }
  const auto names = [&parent] {
    std::string all;
    for (auto& o : parent->displayOrder()) all += o->name();
    return all;
  };
  EXPECT_EQ(names(), "02341");
  EXPECT_EQ(parent->getChildAt(1), made[1]) << "child order itself is kept";
  // The order follows later changes of sorting orders and children.
  made[1]->setSortingOrder(1);
  // With order 1, child 1 now stands after the zeros and before the fives.
  EXPECT_EQ(names(), "02134");
  made[4]->removeFromParent();
  // Child 4 moves to the front of the children. Its order 5 keeps it behind 0, 2 and 1, but it now
  // wins the tie with 3.
  parent->addChildAt(made[4], 0);
  EXPECT_EQ(names(), "02143");
  for (auto& o : made) o->setSortingOrder(0);
  // With all orders equal the child order shows through: 4 was inserted at the front, the others
  // kept their places.
  EXPECT_EQ(names(), "40123");
}

TEST_F(UiTest, ContainersAddRemoveAndFindChildren) {
  auto a = std::make_shared<ui::Component>();
  auto b = std::make_shared<ui::Component>();
  auto x = std::make_shared<ui::Graph>();
  auto y = std::make_shared<ui::Graph>();
  x->setName("x");
  y->setName("y");
  a->addChild(x);
  a->addChildAt(y, 0);
  EXPECT_EQ(a->getChildAt(0), y);
  EXPECT_EQ(a->getChild("x"), x);
  EXPECT_EQ(a->getChild("none"), nullptr);
  // Two children have the indices 0 and 1, so the count itself is already out of range for
  // reading.
  EXPECT_THROW(a->getChildAt(2), ui::IndexError);
  EXPECT_THROW(a->addChildAt(std::make_shared<ui::Graph>(), 5), ui::IndexError);
  b->addChild(x);  // moves
  EXPECT_EQ(a->numChildren(), 1);
  EXPECT_EQ(x->parent(), b.get());
  // Adding a child again must not list it twice, so the count stays 1.
  a->addChild(y);  // already there: goes to the top
  EXPECT_EQ(a->numChildren(), 1);
  b->removeChild(*x);
  EXPECT_EQ(x->parent(), nullptr);
  EXPECT_FALSE(x->isDisposed()) << "removing does not dispose";
}

TEST_F(UiTest, DisposeIsIdempotentAndSilencesTheObject) {
  auto screen = create("Screen");
  root().addChild(screen);
  // These references keep panel and text in memory after the dispose, so that their state can
  // still be read below.
  auto panel = child<ui::Component>(screen, "panel");
  auto text = child<ui::TextField>(panel, "ntili");
  int clicks = 0;
  panel->onClick([&clicks](ui::EventContext&) { ++clicks; });
  ASSERT_GT(ui::Object::liveCount(), liveAtStart_);

  screen->dispose();
  // The second call must change nothing, least of all count the same objects down twice.
  screen->dispose();
  EXPECT_TRUE(screen->isDisposed());
  EXPECT_TRUE(panel->isDisposed());
  EXPECT_TRUE(text->isDisposed());
  EXPECT_EQ(root().numChildren(), 0);
  EXPECT_EQ(ui::Object::liveCount(), liveAtStart_);
  EXPECT_FALSE(panel->hasListeners(ui::events::kClick));

  // Every later call does nothing; the values stay readable.
  panel->dispatchEvent(ui::events::kClick);
  text->setText("changed");
  panel->setPosition(999, 999);
  panel->setScale(3, 3);
  screen->addChild(std::make_shared<ui::Graph>());
  EXPECT_EQ(clicks, 0);
  // The getters still give what was set before the dispose, not the values the calls above tried
  // to set.
  EXPECT_EQ(text->text(), "5");
  EXPECT_EQ(panel->x(), 20);
  EXPECT_EQ(panel->scaleX(), 1);
  EXPECT_EQ(screen->numChildren(), 0);
  EXPECT_EQ(panel->name(), "panel");
}

// Two counters are told apart: the live count falls at dispose, the allocated count when the last
// reference goes and the memory is freed.
TEST_F(UiTest, LiveCountCountsUndisposedObjectsAndAllocatedCountMemory) {
  const auto allocated = ui::Object::allocatedCount();
  {
    auto kept = create("Panel");
    const auto live = ui::Object::liveCount();
    EXPECT_EQ(live - liveAtStart_, 5u) << "panel, graph, text, the tag and its text";
    kept->dispose();
    EXPECT_EQ(ui::Object::liveCount(), liveAtStart_);
    EXPECT_GT(ui::Object::allocatedCount(), allocated) << "a kept reference stays in memory";
  }
  // The block has ended and released kept, the last reference to the panel.
  EXPECT_EQ(ui::Object::allocatedCount(), allocated);
  {
    auto dropped = create("Panel");
  }
  EXPECT_EQ(ui::Object::liveCount(), liveAtStart_) << "destroyed without dispose";
}

// A weak reference to an object made with make_shared keeps its memory, so the
// root must not hold one for every view that was ever related to it.
TEST_F(UiTest, TheRootForgetsRelatedViewsOnceTheyAreGone) {
  // A reference, not a copy, so that expired() and the size below see the list as it is after the
  // visits.
  const auto& dependents = ui::detail::ObjectExtras::of(root()).dependents;
  const auto expired = [&dependents] {
    return std::count_if(dependents.begin(), dependents.end(),
                         [](const auto& weak) { return weak.expired(); });
  };
  // Each visit drops its screen at the end of the round; one entry left behind per visit would add
  // up to 100.
  for (int visit = 0; visit < 100; ++visit) {
    auto screen = create("Screen");
    screen->ShowUI();
    screen->RemoveUI();
  }
  auto shown = create("Screen");
  shown->ShowUI();
  EXPECT_EQ(expired(), 0);
  EXPECT_EQ(dependents.size(), 1u) << "the view shown, once for both its relations";
}

TEST_F(UiTest, DisposeDuringOwnListenerIsSafe) {
  auto screen = create("Screen");
  auto panel = child<ui::Component>(screen, "panel");
  int later = 0;
  // Capturing screen itself would make a cycle, screen to panel to listener to screen, and keep
  // all of them in memory.
  std::weak_ptr<ui::Component> weak = screen;
  panel->onClick([weak](ui::EventContext&) {
    if (auto s = weak.lock()) s->dispose();
  });
  panel->onClick([&later](ui::EventContext&) { ++later; });
  root().addChild(screen);
  // From here the test holds panel but not screen, so the listener disposes a view that others
  // keep alive, while the panel's dispatch is still running.
  screen.reset();
  panel->dispatchEvent(ui::events::kClick);
  EXPECT_EQ(later, 0) << "listeners dropped by dispose are skipped";
  EXPECT_TRUE(panel->isDisposed());
}

}  // namespace
}  // namespace uitest
