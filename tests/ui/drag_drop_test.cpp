// The drag agent: shows the dragged item under one finger and delivers the drop.
#include "ui_test_support.h"

namespace uitest {
namespace {

// Hands a drag that begins on the mask over to the agent, and checks what arrives on release.
// SetUp's drag-start handler prevents the default, which leaves the mask in place, and starts the
// agent with the mask's item URL as picture, the mask itself as the data and the id of the touch.
// The tests then move and lift that finger through root(), over a listener, over none, or after a
// cancel.
class DragDropTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    agent = ui::DragDropAgent::create();
    mask = screen->getChild("mask");
    panel = std::dynamic_pointer_cast<ui::Component>(screen->getChild("panel"));
    // The handler is stored in the mask, so a strong capture of the mask would be a reference
    // cycle and keep it alive.
    std::weak_ptr<ui::DragDropAgent> weakAgent = agent;
    std::weak_ptr<ui::Object> weakMask = mask;
    mask->onDragStart([weakAgent, weakMask](ui::EventContext& e) {
      e.preventDefault();
      auto a = weakAgent.lock();
      auto m = weakMask.lock();
      if (a && m) a->startDrag(m->itemURL(), m, e.touchId);
    });
  }
  void TearDown() override {
    agent->dispose();
    UiTest::TearDown();
  }
  std::shared_ptr<ui::DragDropAgent> agent;
  std::shared_ptr<ui::Object> mask;
  std::shared_ptr<ui::Component> panel;
};

TEST_F(DragDropTest, ReleaseDropsTheDataOnTheFirstListenerUnderTheFinger) {
  std::vector<std::string> log;
  std::shared_ptr<ui::Object> dropped;
  panel->onDrop([&](ui::EventContext& e) {
    log.push_back("drop");
    dropped = std::any_cast<std::shared_ptr<ui::Object>>(e.data);
  });
  agent->loader()->onDragMove([&](ui::EventContext&) {
    // The target is what lies under the icon: the icon sits on top at the finger but is not
    // reported.
    auto target = root().touchTarget();
    log.push_back("over " + (target ? target->name() : std::string("nothing")));
  });
  agent->loader()->onDragEnd([&](ui::EventContext&) { log.push_back("end after drop"); });

  const ui::Point from = centreOf(*mask);
  const ui::Point to = centreOf(*panel->getChild("n1"));
  root().touchDown(0, from.x, from.y);
  root().touchMove(0, from.x + 10, from.y);
  ASSERT_TRUE(agent->isDragging());
  EXPECT_EQ(agent->loader()->parent(), &root());
  EXPECT_EQ(agent->loader()->content()->itemName(), "picMask");
  EXPECT_EQ(root().displayOrder().back(), agent->loader()) << "above everything";
  EXPECT_FALSE(agent->startDrag("ui://t3stpkg0pic0m1", 1, 0)) << "one drag at a time";
  root().touchMove(0, to.x, to.y);
  EXPECT_FLOAT_EQ(agent->loader()->x(), to.x) << "centred on the finger";
  root().touchUp(0, to.x, to.y);

  // The finger is over "label", deeper in the panel than the listener, so the drop climbs the
  // parents until it finds one.
  EXPECT_EQ(log, (std::vector<std::string>{"over mask", "over label", "drop", "end after drop"}));
  EXPECT_EQ(dropped, mask);
  EXPECT_EQ(root().focus(), panel);
  EXPECT_FALSE(agent->isDragging());
  EXPECT_FLOAT_EQ(mask->x(), 100) << "the source stays";
}

TEST_F(DragDropTest, NoListenerNoDropAndCancelStopsQuietly) {
  int drops = 0;
  // "bg" is a sibling of the panel, not a parent, so a drop over the panel does not pass through
  // it.
  screen->getChild("bg")->onDrop([&](ui::EventContext&) { ++drops; });
  const ui::Point from = centreOf(*mask);
  root().touchDown(0, from.x, from.y);
  root().touchMove(0, from.x + 10, from.y);
  agent->cancel();
  EXPECT_FALSE(agent->isDragging());
  root().touchUp(0, from.x + 10, from.y);
  EXPECT_EQ(drops, 0);
  agent->cancel();  // nothing in progress: nothing happens

  // Counted before the second drag, so an icon object still held after the drop would make the
  // numbers differ.
  const auto live = ui::Object::liveCount();
  root().touchDown(0, from.x, from.y);
  root().touchMove(0, from.x + 10, from.y);
  const ui::Point corner = panel->localToRoot({250, 55});  // only the panel's graph is there
  root().touchMove(0, corner.x, corner.y);
  root().touchUp(0, corner.x, corner.y);
  EXPECT_EQ(drops, 0) << "nothing on the way up listens";
  EXPECT_EQ(ui::Object::liveCount(), live) << "the icon is let go after the drop";
}

}  // namespace
}  // namespace uitest
