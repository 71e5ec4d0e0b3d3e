// The rules level play adds where the design leaves gaps: one ending per
// level, drags that end inside an earlier drag's guard, endings without an
// achievement record, and objects read after they were disposed.
#include "UIVelmora/UI_UILose.h"
#include "UIVelmora/UI_contentzhaokouzhao.h"
#include "UIVelmora/UI_door.h"
#include "level_fixture.h"
#include "levels/const_value_manager.h"
#include "levels/drag_and_drop_manager.h"

using levels::ConstValueManager;
using levels::DragAndDropManager;

namespace {

using Content1 = UIVelmora::UI_contentzhaokouzhao;

class Mends : public LevelFixture {
 protected:
  // Level 1 with the tape and the mask in the backpack, on the middle panel.
  void takeTapeAndMask() {
    bootInto(1);
    play(
        "show **/Content/guizi\ntap **/Content/guizi\nwait 1\ntap **/Content/jiaodai\nwait 0.6\n"
        "show **/Content/n90\ntap **/Content/n90\nwait 0.6");
    ASSERT_EQ(backpackNames(), "jiaodai,n90");
  }
};

TEST_F(Mends, LaterEndingCallsOfTheLevelDoNothing) {
  bootInto(1);
  auto room = content<Content1>();
  run("show **/Content/n86");
  run("tap **/Content/n86");
  ASSERT_TRUE(room->m_gameOver->isPlaying());
  bool secondCompleted = false;
  controller()->playTransIndexCallback(room->m_gameWin, true, [&secondCompleted] { secondCompleted = true; });
  EXPECT_FALSE(room->m_gameWin->isPlaying());
  wait(3.5);
  EXPECT_FALSE(secondCompleted);
  ASSERT_NE(onRoot("UILose"), nullptr);
  game().currentAchievementIndex = 1;
  controller()->GameWinCallback();
  controller()->GameOverCallback();
  wait(1.5);
  EXPECT_EQ(onRoot("UIWin"), nullptr);
  EXPECT_EQ(count("analytics: level-fail 1"), 1);
  EXPECT_EQ(count("analytics: level-finish"), 0);
  EXPECT_EQ(count("sound: over"), 1);
  EXPECT_FALSE(data().getAchievementsState("zhaokouzhao_1"));
}

TEST_F(Mends, PlaybackTaskNeverUnlocksDuringAnEnding) {
  bootInto(1);
  play("tap **/Content/n90\nwait 0.6");
  run("drag **/BackPack/n90 **/Content/n89");  // the boy's transition frees the input after 0.5 s
  wait(0.2);
  // The door pressed from code while the blocker is up starts the cleared ending.
  content<Content1>()->m_n86->dispatchEvent(ui::events::kClick);
  ASSERT_TRUE(controller()->endingInProgress());
  wait(0.4);
  EXPECT_TRUE(blocked());
  controller()->unlockLevel();
  EXPECT_TRUE(blocked());
}

TEST_F(Mends, DragEndingInsideTheGuardStillFliesBack) {
  takeTapeAndMask();
  run("drag **/BackPack/n90 **/Content/n77");
  EXPECT_TRUE(controller()->bDragEndFlag);
  run("drag **/BackPack/jiaodai **/Content/n77");  // ends 0.32 s later, inside the first one's guard
  wait(0.6);
  EXPECT_EQ(backpackNames(), "n90,jiaodai");
  for (const auto& entry : hud().m_BackPack->children()) EXPECT_TRUE(entry->visible()) << entry->name();
}

TEST_F(Mends, DragEndingInsideTheGuardIsConsumedWhenItsHandlerActs) {
  takeTapeAndMask();
  run("drag **/BackPack/n90 **/Content/n77");
  run("drag **/BackPack/jiaodai **/Content/n89");
  EXPECT_TRUE(printed("log: arg1: jiaodai on arg2: n89"));
  EXPECT_TRUE(content<Content1>()->m_gameOver2->isPlaying());
  wait(0.6);
  EXPECT_EQ(backpackNames(), "n90");
}

TEST_F(Mends, StaleInteractionFlagDoesNotSwallowARejectedDrop) {
  takeTapeAndMask();
  controller()->playStoryIndex();  // an interaction that is not this drag's
  run("drag **/BackPack/n90 **/Content/n77");
  ASSERT_TRUE(controller()->isObj1AndObj2HaveEvent);
  wait(0.6);
  EXPECT_EQ(backpackNames(), "jiaodai,n90");
}

TEST_F(Mends, EndingWithoutARecordShowsNothingAndWarns) {
  bootInto(1);
  game().currentAchievementIndex = -3;
  controller()->GameOverCallback();
  wait(1.1);
  auto lose = std::dynamic_pointer_cast<UIVelmora::UI_UILose>(onRoot("UILose"));
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(lose->m_imgLoseContent->url(), "");
  EXPECT_EQ(lose->m_txtLoseContent->text(), "");
  EXPECT_TRUE(printed("warning: no achievement record for zhaokouzhao_-3"));
  EXPECT_TRUE(data().getAchievementsState("zhaokouzhao_-3"));
  EXPECT_EQ(data().getAchievementsIsNew("zhaokouzhao_-3"), -1);
}

TEST_F(Mends, HeldItemAndAgentStayReadableAndInert) {
  bootInto(1);
  play("tap **/Content/n90\nwait 0.6");
  pressAndMove(centreOf("**/BackPack/n90"), {{568, 300}});
  std::weak_ptr<ui::Loader> agent = DragAndDropManager::inst().dragAgent();
  ConstValueManager& held = ConstValueManager::inst();
  auto item = held.clickItem2Data;
  const float scale = item->scaleX();
  // A way out in the middle of the drag: with the finger down no second touch
  // counts, so the buttons are pressed from code.
  hud().m_BtnPause->dispatchEvent(ui::events::kClick);
  find("#UIPause/btnBack")->dispatchEvent(ui::events::kClick);
  EXPECT_FALSE(DragAndDropManager::exists());
  EXPECT_TRUE(agent.expired());
  lift();
  wait(3);
  EXPECT_EQ(engine().activeSceneName(), "Main");
  EXPECT_EQ(held.clickItem2Data, item);
  EXPECT_TRUE(item->isDisposed());
  EXPECT_EQ(item->qualifiedClassName(), "UIVelmora.UI_kouzhao");
  EXPECT_EQ(item->name(), "n90");
  EXPECT_FLOAT_EQ(item->scaleX(), scale);
  item->setScale(3, 3);  // inert
  EXPECT_FLOAT_EQ(item->scaleX(), scale);
  EXPECT_FALSE(printed("arg1:"));
}

TEST_F(Mends, ScriptCallbacksAfterTheLevelIsGoneDoNothing) {
  bootInto(1);
  auto room = content<Content1>();
  auto alive = controller()->aliveToken();
  run("show **/Content/n86");
  run("tap **/Content/n86");  // the failure ending's transition is playing
  run("tap **/BtnPause");     // the blocker is up: the pause button is out of reach
  EXPECT_EQ(rootChild("m_UI_UIPause"), nullptr);
  game().ChangeSceneToMain();
  wait(3);
  EXPECT_TRUE(alive.expired());
  EXPECT_EQ(onRoot("UILose"), nullptr);
  // The scene went 1 s after the change began, before the transition ended:
  // its completion, the ending and its dialog went with it.
  EXPECT_EQ(count("analytics: level-fail"), 0);
  EXPECT_EQ(count("sound: over"), 0);
}

}  // namespace
