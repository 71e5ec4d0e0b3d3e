// The trash can: its highlight, the question, and yes or no.
#include "UIVelmora/UI_UIYesNo2.h"
#include "UIVelmora/UI_contentlevelshafaxiadekouzhao.h"
#include "level_fixture.h"

namespace {

class Trash : public LevelFixture {
 protected:
  // Level 2 with the mask in the backpack, dropped on the trash can.
  void dropMaskInTrash() {
    bootInto(2);
    run("tap **/Content/n90");
    wait(0.6);
    pressAndMove(centreOf("**/BackPack/n90"), {centreOf("**/comTrash")});
    EXPECT_TRUE(hud().m_comTrash->m_selected->isPlaying());
    lift();
    EXPECT_FALSE(hud().m_comTrash->m_selected->isPlaying());
  }
  std::shared_ptr<ui::Object> heldIcon() {
    for (const auto& child : ui::Root::instance().children()) {
      if (child->itemName() == "kouzhao") return child;
    }
    return nullptr;
  }
};

TEST_F(Trash, AsksAndShowsTheItemUnderTheFinger) {
  dropMaskInTrash();
  EXPECT_TRUE(printed("log: n90 comTrash"));
  auto question = std::dynamic_pointer_cast<UIVelmora::UI_UIYesNo2>(onRoot("UIYesNo2"));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->m_lblTitle->text(), data().getLocalValue("notice"));
  EXPECT_EQ(question->m_lblContent->text(), data().getLocalValue("areYouSureToDropIt"));
  auto icon = heldIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_NEAR(icon->x() + icon->width() / 2, last_.x, 1);
  EXPECT_EQ(backpackSize(), 0);
  // Nothing flies back while the question is open.
  wait(1);
  EXPECT_EQ(backpackSize(), 0);
}

TEST_F(Trash, YesThrowsTheItemAway) {
  dropMaskInTrash();
  auto icon = heldIcon();
  run("tap #UIYesNo2/btnYes");
  EXPECT_TRUE(icon->isDisposed());
  EXPECT_EQ(onRoot("UIYesNo2"), nullptr);
  wait(1);
  EXPECT_EQ(backpackSize(), 0);
}

TEST_F(Trash, NoFliesTheItemBackUnderItsName) {
  dropMaskInTrash();
  auto icon = heldIcon();
  run("tap #UIYesNo2/btnNo");
  ASSERT_EQ(backpackNames(), "n90");
  EXPECT_FALSE(hud().m_BackPack->getChildAt(0)->visible());
  controller()->bDragEndFlag = true;
  wait(0.55);
  EXPECT_TRUE(hud().m_BackPack->getChildAt(0)->visible());
  EXPECT_TRUE(icon->isDisposed());
  EXPECT_FALSE(controller()->bDragEndFlag);
  // The returned item is the mask still: it clears the level in the bin.
  run("show **/Content/n101");
  run("drag **/BackPack/n90 **/Content/n101");
  EXPECT_TRUE(printed("log: arg1: n90 on arg2: n101"));
}

}  // namespace
