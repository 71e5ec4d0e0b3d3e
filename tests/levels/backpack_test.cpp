// The backpack: pick-up, drag start, hover highlights, drop and return.
#include "UIVelmora/UI_UIYes.h"
#include "UIVelmora/UI_contentlevelshafaxiadekouzhao.h"
#include "UIVelmora/UI_contentzhaokouzhao.h"
#include "level_fixture.h"
#include "levels/component_ex.h"
#include "levels/const_value_manager.h"
#include "levels/drag_and_drop_manager.h"

using levels::ComponentEx;
using levels::ConstValueManager;
using levels::DragAndDropManager;

namespace {

using Content1 = UIVelmora::UI_contentzhaokouzhao;
using Content2 = UIVelmora::UI_contentlevelshafaxiadekouzhao;

// Drives a prop through pick-up, drag, hover, drop and return with simulated touches, and checks
// the entry in the bar, the icon on the root and the highlights along the way. Cases that drag
// first tap the mask n90 and wait 0.6 s, because its entry stays hidden until the flying icon has
// landed. From there pressAndMove starts the drag and leaves the finger down, moveTo carries it on
// and lift drops it. The drag state read in between lives in the two singletons DragAndDropManager
// and ConstValueManager and in the level controller.
class Backpack : public LevelFixture {};

TEST_F(Backpack, PickUpTakesThePropAtOnceAndShowsTheEntryWhenTheIconLands) {
  bootInto(2);
  auto room = content<Content2>();
  auto mask = room->m_n90;
  const ui::Point propCorner = room->localToRoot(mask->topLeft());
  // Counted before the tap, so that the icon can be told as the one child the pick-up adds to the
  // root.
  const std::size_t onRootBefore = ui::Root::instance().numChildren();
  run("tap **/Content/n90");
  EXPECT_TRUE(printed("log: onClickedn90"));
  EXPECT_TRUE(printed("sound: itemClicked"));
  EXPECT_TRUE(mask->isDisposed());
  EXPECT_EQ(room->getChild("n90"), nullptr);
  ASSERT_EQ(backpackSize(), 1);
  auto entry = hud().m_BackPack->getChildAt(0);
  EXPECT_EQ(entry->name(), "n90");
  EXPECT_EQ(entry->itemName(), "kouzhao");
  EXPECT_TRUE(entry->draggable());
  // The entry takes its slot at once but stays hidden while the icon flies, so backpackSize()
  // already counts it.
  EXPECT_FALSE(entry->visible());
  // The icon starts at the prop, above everything.
  ASSERT_EQ(ui::Root::instance().numChildren(), static_cast<int>(onRootBefore) + 1);
  auto icon = ui::Root::instance().children().back();
  EXPECT_EQ(icon->sortingOrder(), std::numeric_limits<int>::max());
  EXPECT_EQ(icon->parent(), &ui::Root::instance());
  // The tolerance leaves room for the short way the icon may have flown before it is measured.
  EXPECT_NEAR(icon->topLeft().x, propCorner.x, 20);
  // The two waits bracket the landing: still flying after 0.45 s, landed after 0.55 s.
  wait(0.45);
  EXPECT_FALSE(entry->visible());
  wait(0.1);
  EXPECT_TRUE(entry->visible());
  EXPECT_TRUE(icon->isDisposed());
}

TEST_F(Backpack, FifthPickUpIsRefusedWithTheMessage) {
  bootInto(1);
  // Four fillers fill the bar without playing the level, which makes n90 the fifth item.
  for (const char* name : {"a", "b", "c", "d"}) addFiller(name);
  auto room = content<Content1>();
  run("tap **/Content/n90");
  EXPECT_TRUE(room->m_t6->isPlaying());  // the mask's own handler still plays its hint
  EXPECT_EQ(backpackNames(), "a,b,c,d");
  EXPECT_FALSE(room->m_n90->isDisposed());
  EXPECT_FALSE(printed("onClickedn90"));
  auto message = std::dynamic_pointer_cast<UIVelmora::UI_UIYes>(onRoot("UIYes"));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->m_lblTitle->text(), data().getLocalValue("notice"));
  EXPECT_EQ(message->m_lblContent->text(), data().getLocalValue("ItemsMoreThanFour"));
}

TEST_F(Backpack, FirstOfFourDroppedOnNothingComesBackLastAfterItsFlight) {
  bootInto(1);
  run("tap **/Content/n90");
  wait(0.6);
  // The bar now reads n90,b,c,d and is full. The return puts n90 at the end instead of its old
  // slot, which gives b,c,d,n90.
  for (const char* name : {"b", "c", "d"}) addFiller(name);
  const ui::Point release{568, 300};
  pressAndMove(centreOf("**/BackPack/n90"), {release});
  auto& agent = DragAndDropManager::inst().dragAgent();
  EXPECT_TRUE(agent->onRoot());
  EXPECT_EQ(backpackNames(), "b,c,d");
  ConstValueManager& held = ConstValueManager::inst();
  // The dragged entry is destroyed when the drag starts. Its item type and name survive as
  // strings, so the entry that comes back is a new object.
  EXPECT_TRUE(held.clickItem2Data->isDisposed());
  EXPECT_EQ(held.clickItem2DataTypeString, "kouzhao");
  EXPECT_EQ(held.clickItem2DataNameString, "n90");
  lift();
  EXPECT_FALSE(agent->onRoot());
  ASSERT_EQ(backpackNames(), "b,c,d,n90");
  auto entry = hud().m_BackPack->getChildAt(3);
  EXPECT_FALSE(entry->visible());
  auto icon = ui::Root::instance().children().back();
  EXPECT_EQ(icon->itemName(), "kouzhao");
  // One frame of its flight has passed since the release.
  EXPECT_NEAR(icon->topLeft().x + icon->width() / 2, release.x, 30);
  EXPECT_NEAR(icon->topLeft().y + icon->height() / 2, release.y, 30);
  // The flag outlives the release: it stays set during the flight back and is cleared by the
  // landing.
  EXPECT_TRUE(controller()->bDragEndFlag);
  wait(0.55);
  EXPECT_TRUE(entry->visible());
  EXPECT_TRUE(icon->isDisposed());
  EXPECT_FALSE(controller()->bDragEndFlag);
}

TEST_F(Backpack, HoverAThenBThenNothing) {
  bootInto(2);
  run("tap **/Content/n90");
  wait(0.6);
  auto sister = content<Content2>()->m_n102;
  auto trash = hud().m_comTrash;
  pressAndMove(centreOf("**/BackPack/n90"), {centreOf("**/Content/n102")});
  EXPECT_TRUE(sister->m_selected->isPlaying());
  moveTo(centreOf("**/comTrash"));
  // Reaching a second target does not stop the first highlight. Both play until the finger is over
  // neither.
  EXPECT_TRUE(sister->m_selected->isPlaying());
  EXPECT_TRUE(trash->m_selected->isPlaying());
  moveTo({568, 200});
  EXPECT_FALSE(sister->m_selected->isPlaying());
  EXPECT_FALSE(trash->m_selected->isPlaying());
  // The list keeps the targets in the order they were hovered, even after their highlights have
  // stopped.
  ASSERT_EQ(controller()->m_lastObjs.size(), 2u);
  EXPECT_EQ(controller()->m_lastObjs[0], sister);
  EXPECT_EQ(controller()->m_lastObjs[1], trash);
  lift();
  wait(0.6);
  EXPECT_EQ(backpackNames(), "n90");
}

TEST_F(Backpack, TargetThatRejectsStopsItsHighlightAndTheItemFliesBack) {
  bootInto(2);
  run("tap **/Content/n90");
  wait(0.6);
  auto cabinet = content<Content2>()->m_guizi;
  std::vector<std::string> drops;
  // The test binds the cabinet itself to make it a drop target. The callback only notes the
  // dragged name and the target's name, here "n90>guizi", and does nothing to take the item, so
  // the item has to fly back.
  ComponentEx::stateBangdingSelected(
      cabinet, [&drops](std::string a, std::string b) { drops.push_back(a + ">" + b); });
  run("show **/Content/guizi");
  pressAndMove(centreOf("**/BackPack/n90"), {centreOf("**/Content/guizi")});
  EXPECT_TRUE(cabinet->m_selected->isPlaying());
  lift();
  EXPECT_EQ(drops, std::vector<std::string>{"n90>guizi"});
  EXPECT_FALSE(cabinet->m_selected->isPlaying());
  wait(0.6);
  EXPECT_EQ(backpackNames(), "n90");
  EXPECT_TRUE(hud().m_BackPack->getChildAt(0)->visible());
}

TEST_F(Backpack, DropOnElementsThatAreNoTargetsFliesBackWithoutALogLine) {
  bootInto(2);
  run("tap **/Content/n90");
  wait(0.6);
  // One element of the room, one button of the HUD, and the cabinet, which is no target here
  // because only the test above binds it. Each drop returns the item, so the next round can drag
  // the same entry.
  for (const char* target : {"**/Content/n96", "**/BtnPause", "**/Content/guizi"}) {
    run(std::string("show ") + target);
    run(std::string("drag **/BackPack/n90 ") + target);
    wait(0.6);
    EXPECT_EQ(backpackNames(), "n90") << target;
  }
  EXPECT_FALSE(printed("arg1:"));
}

TEST_F(Backpack, AcceptedDropConsumesTheItemAndKeepsTheBlockerUntilTheEnding) {
  bootInto(2);
  run("tap **/Content/n90");
  wait(0.6);
  run("show **/Content/n101");
  run("drag **/BackPack/n90 **/Content/n101");
  EXPECT_TRUE(blocked());
  wait(1.0);
  // A returning item would be counted even while its entry is hidden, so zero means that it was
  // consumed.
  EXPECT_EQ(backpackSize(), 0);
  EXPECT_TRUE(blocked());
  EXPECT_TRUE(content<Content2>()->m_n105->visible());  // the mask lies in the bin
}

}  // namespace
