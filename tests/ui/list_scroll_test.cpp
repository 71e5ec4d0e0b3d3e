// Lists that clip and scroll: clipping by overflow, finger drags that scroll
// and make no click, small moves that stay taps, the wheel, clamping.
#include "ui_test_support.h"

namespace uitest {
namespace {

constexpr float kEntry = 100;  // entries are squares of this size
constexpr float kGap = 10;

// A list at (100, 50) of `count` graph entries, sized `width` x `height`.
std::shared_ptr<ui::List> makeList(ui::ListLayout layout, ui::Overflow overflow, ui::ScrollDirection scroll,
                                   int count, float width, float height, int lineCount = 0) {
  auto list = std::make_shared<ui::List>();
  list->setPosition(100, 50);
  list->setSize(width, height);
  ui::ListData settings;
  settings.layout = layout;
  settings.overflow = overflow;
  settings.scroll = scroll;
  settings.lineGap = settings.columnGap = kGap;
  settings.lineCount = lineCount;
  list->setSettings(settings);
  for (int i = 0; i < count; ++i) {
    auto entry = std::make_shared<ui::Graph>();
    entry->setName("e" + std::to_string(i));
    entry->setSize(kEntry, kEntry);
    list->addItem(entry);
  }
  return list;
}

class ListScrollTest : public UiTest {
 protected:
  // Two entries per line, ten lines: 1090 high in a 210 x 210 frame.
  void SetUp() override {
    UiTest::SetUp();
    list = makeList(ui::ListLayout::FlowHorizontal, ui::Overflow::Scroll, ui::ScrollDirection::Vertical, 20,
                    210, 210, 2);
    list->onClickItem([this](ui::EventContext& e) { clicked.push_back(e.dataObject()->name()); });
    root().addChild(list);
  }
  // A finger from `from` moved by (dx, dy) in `steps` moves, then lifted; root pixels.
  void swipe(ui::Point from, float dx, float dy, int steps = 10) {
    root().touchDown(0, from.x, from.y);
    for (int i = 1; i <= steps; ++i) root().touchMove(0, from.x + dx * i / steps, from.y + dy * i / steps);
    root().touchUp(0, from.x + dx, from.y + dy);
  }
  std::shared_ptr<ui::List> list;
  std::vector<std::string> clicked;
};

TEST_F(ListScrollTest, HiddenAndScrollOverflowClipTheEntriesVisibleDoesNot) {
  struct Case {
    ui::Overflow overflow;
    bool clips;
  };
  for (const Case c : {Case{ui::Overflow::Visible, false}, Case{ui::Overflow::Hidden, true},
                       Case{ui::Overflow::Scroll, true}}) {
    SCOPED_TRACE(static_cast<int>(c.overflow));
    auto other = makeList(ui::ListLayout::Column, c.overflow, ui::ScrollDirection::Vertical, 4, 100, 150);
    root().addChild(other);
    EXPECT_EQ(other->clipsChildren(), c.clips);
    // The third entry lies below the frame: only an unclipped list lets it be hit.
    auto third = other->itemAt(2);
    EXPECT_EQ(root().hitTest(centreOf(*third)) == third, !c.clips);
    other->dispose();
  }
  // A list from the package keeps its overflow setting.
  auto screen = create("Screen");
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::List>(screen->getChild("glist"))->clipsChildren());
}

TEST_F(ListScrollTest, DraggingScrollsTheContentWithTheFingerAndMakesNoClick) {
  EXPECT_FLOAT_EQ(list->contentHeight(), 10 * kEntry + 9 * kGap);
  EXPECT_FLOAT_EQ(list->maxScrollY(), 1090 - 210);
  EXPECT_FLOAT_EQ(list->maxScrollX(), 0) << "a vertical list does not scroll sideways";
  // The finger ends on the entry it pressed, which moved along under it.
  auto third = list->itemAt(2);
  const ui::Point start = centreOf(*third);
  swipe(start, 30, -100);
  EXPECT_FLOAT_EQ(list->scrollY(), 100);
  EXPECT_FLOAT_EQ(list->scrollX(), 0);
  EXPECT_FLOAT_EQ(third->y(), kEntry + kGap - 100);
  EXPECT_FLOAT_EQ(third->x(), 0);
  EXPECT_EQ(root().hitTest({start.x + 30, start.y - 100}), third);
  EXPECT_TRUE(clicked.empty()) << "a drag is not a tap";

  swipe(start, 0, -5000);
  EXPECT_FLOAT_EQ(list->scrollY(), list->maxScrollY()) << "clamped at the end";
  swipe(start, 0, 5000);
  EXPECT_FLOAT_EQ(list->scrollY(), 0) << "clamped at the start";
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ListScrollTest, AfterScrollingToTheEndTheLastEntryTakesTaps) {
  list->setScrollPosition(0, 1e6f);
  EXPECT_FLOAT_EQ(list->scrollY(), 880);
  auto last = list->itemAt(19);
  EXPECT_FLOAT_EQ(last->y(), 990 - 880);
  tap(*last);
  EXPECT_EQ(clicked, (std::vector<std::string>{"e19"}));
  // An entry scrolled out of the frame is not hit, even where it lies on the root.
  auto first = list->itemAt(0);
  EXPECT_NE(root().hitTest(centreOf(*first)), first);
}

TEST_F(ListScrollTest, AMoveWithinTheThresholdStaysATap) {
  const ui::Point at = centreOf(*list->itemAt(3));
  root().touchDown(0, at.x, at.y);
  root().touchMove(0, at.x + 2, at.y - ui::Root::kDragThreshold + 1);
  root().touchUp(0, at.x + 2, at.y - ui::Root::kDragThreshold + 1);
  EXPECT_EQ(clicked, (std::vector<std::string>{"e3"}));
  EXPECT_FLOAT_EQ(list->scrollY(), 0);
}

TEST_F(ListScrollTest, TheWheelScrollsTheListUnderTheMouseWithinItsContent) {
  const ui::Point over = centreOf(*list->itemAt(0));
  root().mouseWheel(over.x, over.y, 0, 2);
  EXPECT_FLOAT_EQ(list->scrollY(), 2 * ui::List::kWheelStep);
  root().mouseWheel(over.x, over.y, 0, -5);
  EXPECT_FLOAT_EQ(list->scrollY(), 0);
  root().mouseWheel(over.x, over.y, 0, 100);
  EXPECT_FLOAT_EQ(list->scrollY(), list->maxScrollY());
  root().mouseWheel(5, 5, 0, -3);  // not over the list
  EXPECT_FLOAT_EQ(list->scrollY(), list->maxScrollY());

  // A gap between entries belongs to the list's frame too.
  list->setScrollPosition(0, 0);
  root().mouseWheel(100 + kEntry + kGap / 2, 60, 0, 1);
  EXPECT_FLOAT_EQ(list->scrollY(), ui::List::kWheelStep);

  // The wheel bubbles until a list takes it.
  std::vector<float> seen;
  root().addEventListener(ui::events::kMouseWheel,
                          [&](ui::EventContext& e) { seen.push_back(e.wheelDelta.y); });
  root().mouseWheel(over.x, over.y, 0, 1);
  root().mouseWheel(5, 5, 0, 1);
  EXPECT_EQ(seen, (std::vector<float>{1}));
}

TEST_F(ListScrollTest, EachLayoutScrollsAlongTheAxesItPlaces) {
  struct Case {
    const char* label;
    ui::ListLayout layout;
    ui::Overflow overflow;
    ui::ScrollDirection scroll;
    float width, height;
    int lineCount;
    ui::Point swipe;     // finger movement
    ui::Point expected;  // scroll position afterwards
  };
  using L = ui::ListLayout;
  using O = ui::Overflow;
  using S = ui::ScrollDirection;
  const Case cases[] = {
      {"column", L::Column, O::Scroll, S::Both, 100, 150, 0, {-60, -80}, {0, 80}},
      {"row", L::Row, O::Scroll, S::Both, 150, 100, 0, {-60, -80}, {60, 0}},
      {"flow, horizontal scroll", L::FlowVertical, O::Scroll, S::Horizontal, 150, 210, 2, {-60, -80}, {60, 0}},
      {"flow, both", L::FlowHorizontal, O::Scroll, S::Both, 150, 150, 3, {-60, -50}, {60, 50}},
      {"hidden overflow", L::Column, O::Hidden, S::Vertical, 100, 150, 0, {0, -80}, {0, 0}},
      {"content fits", L::Column, O::Scroll, S::Vertical, 100, 500, 0, {0, -80}, {0, 0}},
  };
  list->dispose();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto other = makeList(c.layout, c.overflow, c.scroll, 4, c.width, c.height, c.lineCount);
    root().addChild(other);
    swipe(centreOf(*other->itemAt(0)), c.swipe.x, c.swipe.y);
    EXPECT_FLOAT_EQ(other->scrollX(), c.expected.x);
    EXPECT_FLOAT_EQ(other->scrollY(), c.expected.y);
    other->dispose();
  }
}

TEST_F(ListScrollTest, ATouchEndThatAnEntryStopsDoesNotHoldTheListForLaterTouches) {
  auto first = list->itemAt(0);
  first->onTouchEnd([](ui::EventContext& e) { e.stopPropagation(); });
  const ui::Point at = centreOf(*first);
  swipe(at, 0, -40);
  EXPECT_FLOAT_EQ(list->scrollY(), 40);
  swipe(centreOf(*list->itemAt(3)), 0, -40);
  EXPECT_FLOAT_EQ(list->scrollY(), 80);
}

TEST_F(ListScrollTest, RemovingEntriesPullsTheScrollPositionBackIntoTheContent) {
  list->setScrollPosition(0, 800);
  list->setNumItems(6);  // three lines: 320 high
  EXPECT_FLOAT_EQ(list->scrollY(), 320 - 210);
  EXPECT_FLOAT_EQ(list->itemAt(0)->y(), -110);
  list->setNumItems(2);
  EXPECT_FLOAT_EQ(list->scrollY(), 0);
  EXPECT_FLOAT_EQ(list->itemAt(0)->y(), 0);
}

}  // namespace
}  // namespace uitest
