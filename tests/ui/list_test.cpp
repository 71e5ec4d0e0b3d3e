// Lists: entries from the package, adding and removing, layout, item clicks.
#include "UITest/UITestBinder.h"
#include "UITest/UI_ListEntry.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// Puts the fixture's Screen on the root for each test and keeps its list glist at hand, which
// starts with three entries.
class ListTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Bound before the screen is created, since the tests cast its entries to
    // UITest::UI_ListEntry.
    UITest::UITestBinder::BindAll();
    screen = create("Screen");
    // t0 starts by itself and among its steps sets c1 to another page, so it is stopped before the
    // page is chosen here.
    screen->getTransition("t0")->stop(false);
    root().addChild(screen);
    screen->getController("c1")->setSelectedPage("levels1", false);
    list = std::dynamic_pointer_cast<ui::List>(screen->getChild("glist"));
    list->setVisible(true);
  }
  std::vector<float> xs() const {
    std::vector<float> out;
    for (auto& entry : list->children()) out.push_back(entry->x());
    return out;
  }
  std::shared_ptr<ui::Component> screen;
  std::shared_ptr<ui::List> list;
};

TEST_F(ListTest, EntriesComeFromTheDefaultItemAsTheirClass) {
  ASSERT_EQ(list->numItems(), 3);
  EXPECT_TRUE(std::dynamic_pointer_cast<UITest::UI_ListEntry>(list->itemAt(0)));
  EXPECT_EQ(xs(), (std::vector<float>{0, 140, 280}));
  auto flow = std::dynamic_pointer_cast<ui::List>(screen->getChild("glist2"));
  EXPECT_EQ(flow->itemAt(0)->name(), "first");
  EXPECT_EQ(flow->itemAt(1)->itemName(), "Tag");
  EXPECT_EQ(flow->itemAt(2)->text(), "🚪");
}

TEST_F(ListTest, AddAtTheEndRemoveMovesLaterEntriesUp) {
  auto added = list->addItemFromPool();
  ASSERT_TRUE(added);
  EXPECT_EQ(list->itemAt(3), added);
  // Entries stand 140 apart, so the fourth one begins at 3 * 140 = 420.
  EXPECT_FLOAT_EQ(added->x(), 420) << "laid out at once";
  auto second = list->itemAt(1);
  list->removeItemAt(0);
  EXPECT_EQ(list->itemAt(0), second);
  // The three entries left stood at 140, 280 and 420 and have moved up by 140.
  EXPECT_EQ(xs(), (std::vector<float>{0, 140, 280}));
  list->setNumItems(1);
  EXPECT_EQ(list->numItems(), 1);
  // Cutting the list to one entry disposes those it drops, even while added still holds a
  // reference.
  EXPECT_TRUE(added->isDisposed());
  auto tag = list->addItemFromPool("ui://t3stpkg0tag0x1");
  EXPECT_EQ(tag->itemName(), "Tag");
  EXPECT_FLOAT_EQ(tag->x(), 140);
}

TEST_F(ListTest, ClickItemFiresForTapsOnTheEntryAndInsideIt) {
  std::vector<std::shared_ptr<ui::Object>> clicked;
  // The event carries the list's entry, not the text or button inside it that was tapped.
  list->onClickItem([&](ui::EventContext& e) { clicked.push_back(e.dataObject()); });
  auto entry = std::dynamic_pointer_cast<UITest::UI_ListEntry>(list->itemAt(1));
  tap(*entry->getChild("txtNum"));
  auto button = entry->getChild("btnLevel");
  tap(*button);
  ASSERT_EQ(clicked.size(), 2u);
  EXPECT_EQ(clicked[0], entry);
  EXPECT_EQ(clicked[1], entry);
  EXPECT_EQ(entry->getController("c1")->selectedPage(), "chosen") << "the inner button's click action";
  EXPECT_EQ(list->selectedIndex(), 1);
}

}  // namespace
}  // namespace uitest
