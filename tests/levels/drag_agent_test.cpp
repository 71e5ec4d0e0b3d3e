// The drag agent and the switch binding, on the root of a running level.
#include "UIVelmora/UI_guizi.h"
#include "level_fixture.h"
#include "levels/component_ex.h"
#include "levels/drag_and_drop_manager.h"

using levels::ComponentEx;
using levels::DragAndDropManager;

namespace {

// Checks the manager that carries a picture under the finger, without a backpack entry, and the
// binding that turns clicks into page switches. The manager is a singleton whose agent goes away
// with the scene, so each test boots a level before using it. StartDrag fills the agent's url and
// the source data, and Cancel ends the drag and empties the data.
class DragAgent : public LevelFixture {};

TEST_F(DragAgent, IsMadeOnFirstUseAndCancelWithoutADragChangesNothing) {
  bootInto(1);
  DragAndDropManager& manager = DragAndDropManager::inst();
  const auto& agent = manager.dragAgent();
  EXPECT_EQ(agent->name(), "DragAndDropManager");
  // The agent lies above the rest of the root, so if it took touches it would stand between the
  // finger and the targets.
  EXPECT_FALSE(agent->touchable());
  EXPECT_TRUE(agent->draggable());
  EXPECT_EQ(agent->sortingOrder(), std::numeric_limits<int>::max());
  EXPECT_FLOAT_EQ(agent->width(), 100);
  EXPECT_FALSE(manager.dragging());
  manager.Cancel();
  EXPECT_FALSE(manager.dragging());
  EXPECT_FALSE(agent->onRoot());
  EXPECT_EQ(&DragAndDropManager::inst(), &manager);
}

TEST_F(DragAgent, SecondStartDuringADragIsIgnoredAndCancelStopsIt) {
  bootInto(1);
  ui::Root::instance().touchDown(0, 500, 300);
  DragAndDropManager& manager = DragAndDropManager::inst();
  auto first = ui::Packages::createObject("UIVelmora", "kouzhao");
  auto second = ui::Packages::createObject("UIVelmora", "jiaodai");
  manager.StartDrag(nullptr, first->itemURL(), std::any(first), 0);
  manager.StartDrag(nullptr, second->itemURL(), std::any(second), 0);
  EXPECT_TRUE(manager.dragging());
  EXPECT_EQ(manager.dragAgent()->url(), first->itemURL());
  // any_cast throws unless it names exactly the stored type, here a shared pointer to ui::Object.
  EXPECT_EQ(std::any_cast<std::shared_ptr<ui::Object>>(manager.sourceData()), first);
  manager.Cancel();
  EXPECT_FALSE(manager.dragging());
  EXPECT_FALSE(manager.sourceData().has_value());
  ui::Root::instance().touchUp(0, 500, 300);
}

TEST_F(DragAgent, SceneChangeDiscardsTheAgent) {
  bootInto(1);
  // Held weakly, since a shared pointer here would keep the agent alive and expired() would stay
  // false.
  std::weak_ptr<ui::Loader> agent = DragAndDropManager::inst().dragAgent();
  game().ChangeSceneToReplayLevel();
  // Asked through exists(), because inst() would make a new manager.
  EXPECT_FALSE(DragAndDropManager::exists());
  EXPECT_TRUE(agent.expired());
  wait(kIntroCard);
  EXPECT_NE(DragAndDropManager::inst().dragAgent(), nullptr);
}

TEST_F(DragAgent, SwitchBindingTogglesPageOneAndReports) {
  bootInto(1);
  auto cabinet =
      std::dynamic_pointer_cast<UIVelmora::UI_guizi>(ui::Packages::createObject("UIVelmora", "guizi"));
  ASSERT_NE(cabinet, nullptr);
  std::vector<bool> reports;
  // The callback gets the state after the click: page 1 reports true, page 0 reports false.
  ComponentEx::stateBangdingSwitched(cabinet, [&reports](bool on) { reports.push_back(on); });
  cabinet->dispatchEvent(ui::events::kClick);
  EXPECT_EQ(cabinet->m_c1->selectedIndex(), 1);
  cabinet->dispatchEvent(ui::events::kClick);
  EXPECT_EQ(cabinet->m_c1->selectedIndex(), 0);
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

}  // namespace
