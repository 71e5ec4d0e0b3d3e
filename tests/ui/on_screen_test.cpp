// What the player can see on the root: shown chains, clips, the root's box,
// the opaque full-screen cover and opaque panels of the views above.
#include "ui/on_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "ui/ui.h"

namespace {

// A filled graph that is not yet in any parent; x and y are relative to the parent it is added to.
std::shared_ptr<ui::Graph> box(float x, float y, float w, float h, ui::Color fill, float radius = 0) {
  auto graph = std::make_shared<ui::Graph>();
  graph->setPosition(x, y);
  graph->setSize(w, h);
  ui::GraphData shape;
  shape.fill = fill;
  shape.radius = radius;
  graph->setShape(shape);
  return graph;
}

// An empty container that paints nothing itself. The default size matches the boxes that the tests
// use to cover the whole root.
std::shared_ptr<ui::Component> view(float w = 1136, float h = 640) {
  auto component = std::make_shared<ui::Component>();
  component->setSize(w, h);
  return component;
}

// Alpha 255 hides what lies beneath; kDim with alpha 150 lets it show through and must not count
// as cover.
constexpr ui::Color kOpaque{200, 100, 50, 255};
constexpr ui::Color kDim{0, 0, 0, 150};

// The root is shared by the whole process, so it is reset before and after each test, lest views
// of one test cover those of another.
class OnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ui::Root::reset(); }
  void TearDown() override { ui::Root::reset(); }
  ui::Root& root() { return ui::Root::instance(); }

  // As a member it is built before SetUp and destroyed after TearDown, so both resets run while an
  // engine exists.
  engine::Engine engine_;
};

TEST_F(OnScreenTest, AnObjectIsSeenOnlyWhereItCanShow) {
  struct Case {
    std::string name;
    // Runs once the room is on the root, so a view that it adds lies above the room unless
    // inserted lower.
    std::function<void(ui::Component& room, ui::Object& virus)> arrange;
    bool seen;
  };
  const Case cases[] = {
      {"shown in the room", [](ui::Component&, ui::Object&) {}, true},
      {"hidden", [](ui::Component&, ui::Object& virus) { virus.setVisible(false); }, false},
      {"in a hidden room", [](ui::Component& room, ui::Object&) { room.setVisible(false); }, false},
      {"faded out: a tween may bring it back", [](ui::Component&, ui::Object& virus) { virus.setAlpha(0); },
       true},
      {"off the root", [](ui::Component& room, ui::Object&) { room.removeFromParent(); }, false},
      {"in another panel", [](ui::Component&, ui::Object& virus) { virus.setX(1136 + 300); }, false},
      {"half out of the screen", [](ui::Component&, ui::Object& virus) { virus.setX(1136 - 30); }, true},
      {"scrolled out of a clipping room",
       [](ui::Component& room, ui::Object& virus) {
         // The virus spans y 500 to 600, below the room's edge at 400 but still within the
         // screen's height of 640. Clipping alone decides here; the next case is the same without
         // it.
         room.setSize(400, 400);
         room.setClipsChildren(true);
         virus.setY(500);
       },
       false},
      {"outside a room that does not clip",
       [](ui::Component& room, ui::Object& virus) {
         room.setSize(400, 400);
         virus.setY(500);
       },
       true},
      {"under an opaque full-screen view",
       [](ui::Component&, ui::Object&) { ui::Root::instance().addChild(box(0, 0, 1136, 640, kOpaque)); },
       false},
      {"under a dim",
       [](ui::Component&, ui::Object&) { ui::Root::instance().addChild(box(0, 0, 1136, 640, kDim)); }, true},
      {"under a dialog's opaque panel",
       [](ui::Component&, ui::Object&) {
         auto dialog = view();
         dialog->addChild(box(0, 0, 1136, 640, kDim));
         // The panel spans 100 to 700 by 100 to 500 and so holds the virus at 300 to 400 by 200 to
         // 300, far from its rounded corners.
         dialog->addChild(box(100, 100, 600, 400, kOpaque, 32));
         ui::Root::instance().addChild(dialog);
       },
       false},
      {"peeking out from under a dialog's panel",
       [](ui::Component&, ui::Object&) {
         auto dialog = view();
         // This panel ends at x 350, which leaves the right half of the virus uncovered.
         dialog->addChild(box(100, 100, 250, 400, kOpaque, 32));
         ui::Root::instance().addChild(dialog);
       },
       true},
      {"above an opaque full-screen view",
       [](ui::Component& room, ui::Object&) {
         // The cover goes in at the bottom and the room is then added once more, which lifts it to
         // the top.
         ui::Root::instance().addChildAt(box(0, 0, 1136, 640, kOpaque), 0);
         ui::Root::instance().addChild(room.shared_from_this());
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases leave views on the root and change the room, so each one starts from a new root.
    ui::Root::reset();
    auto room = view();
    auto virus = box(300, 200, 100, 100, kOpaque);
    room->addChild(virus);
    root().addChild(room);
    c.arrange(*room, *virus);
    EXPECT_EQ(ui::isSeen(*virus), c.seen);
  }
}

TEST_F(OnScreenTest, TheOpaqueCoverIsTheTopmostViewThatPaintsTheWholeRoot) {
  struct Views {
    std::shared_ptr<ui::Component> menu, screen;
    std::shared_ptr<ui::Graph> fill;
  };
  struct Case {
    std::string name;
    std::function<void(Views&)> change;
    // The menu below paints the whole root in each case, so it is the answer as soon as the screen
    // stops covering everything.
    bool screenCovers;  // else the menu does
  };
  const Case cases[] = {
      {"as built", [](Views&) {}, true},
      {"faded", [](Views& v) { v.screen->setAlpha(0.99f); }, false},
      {"turned", [](Views& v) { v.screen->setRotation(1); }, false},
      {"moved", [](Views& v) { v.screen->setX(1); }, false},
      {"hidden", [](Views& v) { v.screen->setVisible(false); }, false},
      {"rounded",
       [](Views& v) {
         // Rounding leaves the root's corners unpainted, although the fill is opaque and large
         // enough.
         v.fill->setShape({ui::GraphShape::Rect, kOpaque, {}, 0, 8});
       },
       false},
      {"translucent", [](Views& v) { v.fill->setColor(kDim); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Root::reset();
    Views v{view(), view(), box(0, 0, 1136, 640, kOpaque)};
    v.menu->addChild(box(0, 0, 1136, 640, kOpaque));
    auto back = view();  // the screen's fill is a grandchild
    back->addChild(v.fill);
    v.screen->addChild(back);
    root().addChild(v.menu);
    root().addChild(v.screen);
    // The dim lies on top of both views and must be passed over, since it is translucent.
    root().addChild(box(0, 0, 1136, 640, kDim));
    c.change(v);
    EXPECT_EQ(ui::opaqueCover(root()), c.screenCovers ? v.screen.get() : v.menu.get());
  }
  ui::Root::reset();
  root().addChild(view());
  EXPECT_EQ(ui::opaqueCover(root()), nullptr) << "a view that paints nothing";
}

TEST_F(OnScreenTest, TheDrawnAreaHoldsTheSubtreeUnlessItIsClipped) {
  auto room = view(200, 100);
  room->setPosition(50, 20);
  room->addChild(box(-30, 10, 40, 40, kOpaque));
  room->addChild(box(150, 80, 100, 50, kOpaque));
  const ui::Area area = ui::drawnArea(*room);
  // The first box begins at 50 - 30 = 20. It starts at y 20 + 10 = 30, so the top of 20 comes from
  // the room's own box.
  EXPECT_FLOAT_EQ(area.left, 20);
  EXPECT_FLOAT_EQ(area.top, 20);
  // The second box sets the far edges: 50 + 150 + 100 = 300 and 20 + 80 + 50 = 150.
  EXPECT_FLOAT_EQ(area.right, 300);
  EXPECT_FLOAT_EQ(area.bottom, 150);
  room->setClipsChildren(true);
  const ui::Area clipped = ui::drawnArea(*room);
  // Clipped, the area shrinks to the room itself, 50 to 50 + 200 = 250.
  EXPECT_FLOAT_EQ(clipped.left, 50);
  EXPECT_FLOAT_EQ(clipped.right, 250);
}

}  // namespace
