// Named events: ids, keys, removal during dispatch, replacement, contexts.
#include "ui_test_support.h"

namespace uitest {
namespace {

// Checks the listener lists of single objects, made in code with no screen around them. Listeners
// mostly append a letter to a log, so the string shows which ran and in what order. The tests go
// from adding and removing by id or key, through lists changed in mid-dispatch, to what the
// context carries and who owns what a listener captures.
TEST_F(UiTest, ListenersByIdAndKey) {
  ui::Graph g;
  std::string log;
  const int a = g.onClick([&log](ui::EventContext&) { log += "a"; });
  EXPECT_GT(g.addEventListener(ui::events::kClick, "k", [&log](ui::EventContext&) { log += "k"; }), 0);
  EXPECT_EQ(g.addEventListener(ui::events::kClick, "k", [&log](ui::EventContext&) { log += "K"; }), 0)
      << "same key again adds nothing";
  g.dispatchEvent(ui::events::kClick);
  EXPECT_EQ(log, "ak");

  g.removeEventListener(ui::events::kClick, a);
  g.dispatchEvent(ui::events::kClick);
  EXPECT_EQ(log, "akk");
  g.removeEventListener(ui::events::kClick, "k");
  EXPECT_FALSE(g.hasListeners(ui::events::kClick));

  g.onClick([&log](ui::EventContext&) { log += "x"; });
  g.onClick([&log](ui::EventContext&) { log += "y"; });
  g.setEventListener(ui::events::kClick, [&log](ui::EventContext&) { log += "r"; });
  g.dispatchEvent(ui::events::kClick);
  EXPECT_EQ(log, "akkr");
  g.removeEventListeners(ui::events::kClick);
  EXPECT_FALSE(g.hasListeners(ui::events::kClick));
}

TEST_F(UiTest, DispatchRunsOverACopyOfTheList) {
  ui::Graph g;
  std::string log;
  int second = 0;
  int added = 0;
  g.onClick([&](ui::EventContext&) {
    log += "1";
    // `second` is captured by reference: it is still 0 when this lambda is made and gets its id
    // before the dispatch.
    g.removeEventListener(ui::events::kClick, second);
    g.onClick([&](ui::EventContext&) { ++added; });
  });
  second = g.onClick([&log](ui::EventContext&) { log += "2"; });
  g.onClick([&log](ui::EventContext&) { log += "3"; });
  g.dispatchEvent(ui::events::kClick);
  EXPECT_EQ(log, "13") << "removed during the dispatch: skipped";
  EXPECT_EQ(added, 0) << "added during the dispatch: waits for the next";
  // This round calls the listener added in the last one and adds another, which waits in turn, so
  // the count is 1 and not 2.
  g.dispatchEvent(ui::events::kClick);
  EXPECT_EQ(added, 1);
}

TEST_F(UiTest, DispatchGoesToOneObjectWithSenderDataAndDefault) {
  auto parent = std::make_shared<ui::Component>();
  auto g = std::make_shared<ui::Graph>();
  parent->addChild(g);
  bool parentCalled = false;
  parent->addEventListener("custom", [&](ui::EventContext&) { parentCalled = true; });
  std::shared_ptr<ui::Object> sender;
  int data = 0;
  g->addEventListener("custom", [&](ui::EventContext& e) {
    sender = e.sender;
    data = std::any_cast<int>(e.data);
    e.preventDefault();
  });
  EXPECT_TRUE(g->dispatchEvent("custom", 7));
  EXPECT_EQ(sender, g);
  EXPECT_EQ(data, 7);
  EXPECT_FALSE(parentCalled);
  // The result tells whether a listener prevented the default: the parent's own listener does not,
  // so it is false.
  EXPECT_FALSE(parent->dispatchEvent("custom"));
}

TEST_F(UiTest, WeakCapturesLetTheObjectGo) {
  // A strong capture of g in its own listener would be a cycle: g would outlive the block and the
  // count would stay higher.
  const auto allocated = ui::Object::allocatedCount();
  {
    auto g = std::make_shared<ui::Graph>();
    std::weak_ptr<ui::Graph> weak = g;
    g->onClick([weak](ui::EventContext&) {
      if (auto self = weak.lock()) self->setAlpha(0.5f);
    });
    g->dispatchEvent(ui::events::kClick);
    EXPECT_EQ(g->alpha(), 0.5f);
  }
  EXPECT_EQ(ui::Object::allocatedCount(), allocated);
}

}  // namespace
}  // namespace uitest
