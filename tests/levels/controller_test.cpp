// The level controller: panels and arrows, the panel-changed action, the
// input lock and the interaction playback.
#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_contentzhaokouzhao.h"
#include "level_fixture.h"

using levels::LevelController;

namespace {

using Content1 = UIVelmora::UI_contentzhaokouzhao;

// Checks how the controller pans between three panels, how its blocker holds back touches, and
// when its playback sets and clears its flags. The cases read the controller's fields directly and
// compare them with the arrows and the room. A tap goes through the touch path and is stopped by
// the blocker or a hidden arrow, while a click event dispatched on an arrow gets past both.
class Controller : public LevelFixture {
 protected:
  // Sends the click straight to the arrow object without a touch, so it also works on an arrow
  // that is hidden or lies under the blocker.
  void press(bool left) {
    auto arrow = left ? hud().m_BtnLeft : hud().m_BtnRight;
    arrow->dispatchEvent(ui::events::kClick);
  }
};

TEST_F(Controller, StartsOnTheMiddlePanelUnlocked) {
  bootInto(1);
  LevelController& c = *controller();
  EXPECT_EQ(c.m_sceneChange->selectedIndex(), 1);
  EXPECT_EQ(c.mSceneType, LevelController::onMiddle);
  // This is the value before the first pan, and a pan from the middle to the left leaves the same
  // one. It cannot tell by itself whether a pan took place.
  EXPECT_EQ(c.mSceneChangeType, LevelController::MiddleToLeft);
  EXPECT_TRUE(hud().m_BtnLeft->visible());
  EXPECT_TRUE(hud().m_BtnRight->visible());
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(c.m_UI_LevelCurrentView->onRoot());
  // The starting panel shows at once: the content already stands at the middle panel.
  EXPECT_FLOAT_EQ(c.m_Content->x(), -1136);
}

TEST_F(Controller, ArrowsFollowThePanningTable) {
  // One press and the state expected after it. The rows build on each other: from page 1 the
  // presses lead to 0, 0, 1, 2, 2, 1, 0, so a changed row shifts those below it.
  struct Step {
    bool left;
    int page;
    // A press at an edge keeps the value of the last real pan.
    LevelController::SceneChangeType change;
    bool leftArrow, rightArrow;
    bool t5Starts;  // the level's panel-changed action
  };
  const Step steps[] = {
      {true, 0, LevelController::MiddleToLeft, false, true, true},
      {true, 0, LevelController::MiddleToLeft, false, true, false},  // edge: nothing happens
      {false, 1, LevelController::LeftToMiddle, true, true, false},
      {false, 2, LevelController::MiddleToRight, true, false, false},
      {false, 2, LevelController::MiddleToRight, true, false, false},  // edge
      {true, 1, LevelController::RightToMiddle, true, true, false},
      {true, 0, LevelController::MiddleToLeft, false, true, true},  // m_t5 again, every time
  };
  bootInto(1);
  auto room = content<Content1>();
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    // m_t5 runs longer than one round of this loop. Without the stop, a run started by an earlier
    // row could pass for one started by this press.
    room->m_t5->stop();
    // A hidden arrow cannot be tapped; at the edges it is pressed from code.
    if ((s.left ? hud().m_BtnLeft : hud().m_BtnRight)->visible()) {
      run(s.left ? "tap **/BtnLeft" : "tap **/BtnRight");
    } else {
      press(s.left);
    }
    EXPECT_EQ(controller()->m_sceneChange->selectedIndex(), s.page) << i;
    // The panel enumerators carry the same numbers as the pages: 0 left, 1 middle, 2 right.
    EXPECT_EQ(controller()->mSceneType, s.page) << i;
    EXPECT_EQ(controller()->mSceneChangeType, s.change) << i;
    EXPECT_EQ(hud().m_BtnLeft->visible(), s.leftArrow) << i;
    EXPECT_EQ(hud().m_BtnRight->visible(), s.rightArrow) << i;
    EXPECT_EQ(room->m_t5->isPlaying(), s.t5Starts) << i;
    wait(0.6);
    if (s.t5Starts) {
      EXPECT_TRUE(room->m_n100->visible()) << i;
    }
  }
}

TEST_F(Controller, EdgeArrowPressedFromCodeChangesNothing) {
  bootInto(1);
  int changes = 0;
  controller()->onSceneChanged = [&changes] { ++changes; };
  press(true);
  EXPECT_EQ(changes, 1);
  press(true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(controller()->m_sceneChange->selectedIndex(), 0);
  // From page 0 the three presses lead to 1, to 2 and then nowhere, so they add two calls to the
  // one before: 1 + 2 = 3.
  press(false);
  press(false);
  press(false);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(controller()->m_sceneChange->selectedIndex(), 2);
}

TEST_F(Controller, TimedArrowPressWhileBlockedStillPans) {
  bootInto(1);
  controller()->lockLevel();
  // The timer holds the button weakly, so it neither keeps it alive nor clicks it once it is gone.
  ui::Timers::add(0.2, 1, {}, [weak = std::weak_ptr<ui::Object>(hud().m_BtnRight)] {
    if (auto b = weak.lock()) b->dispatchEvent(ui::events::kClick);
  });
  wait(0.3);
  EXPECT_EQ(controller()->mSceneType, LevelController::onRight);
  // The pan does not release the lock.
  EXPECT_TRUE(blocked());
}

TEST_F(Controller, BlockerKeepsTapsAwayFromTheRoom) {
  bootInto(1);
  controller()->lockLevel();
  run("tap **/Content/n90");
  EXPECT_EQ(backpackSize(), 0);
  EXPECT_FALSE(printed("onClickedn90"));
  controller()->unlockLevel();
  // The same tap now works, which shows that the blocker stopped the first one and not a wrong
  // selector.
  run("tap **/Content/n90");
  EXPECT_EQ(backpackSize(), 1);
}

TEST_F(Controller, PlaybackTimings) {
  bootInto(1);
  LevelController& c = *controller();
  auto room = content<Content1>();
  struct Case {
    const char* name;
    bool storyOnly;
    // Whether the blocker stays after the 0.5 s task. Both cases with a transition are blocked
    // while the task runs; the story case is not blocked at all.
    bool needLock;
  };
  for (const Case& k :
       {Case{"story", true, false}, Case{"free", false, false}, Case{"locked", false, true}}) {
    // Every round starts unlocked, so a case that leaves the blocker on may stand anywhere in the
    // table.
    c.unlockLevel();
    bool completed = false;
    if (k.storyOnly) {
      c.playStoryIndex();
    } else {
      // m_t5 runs 3.5 s, far longer than the 0.5 s task.
      c.playTransIndexCallback(room->m_t5, k.needLock, [&completed] { completed = true; });
    }
    EXPECT_TRUE(c.isObj1AndObj2HaveEvent) << k.name;
    EXPECT_EQ(blocked(), !k.storyOnly) << k.name;
    // Set by hand to see that the end of the task clears it.
    c.bDragEndFlag = true;
    wait(0.45);
    EXPECT_TRUE(c.isObj1AndObj2HaveEvent) << k.name;
    wait(0.1);
    EXPECT_FALSE(c.isObj1AndObj2HaveEvent) << k.name;
    EXPECT_FALSE(c.bDragEndFlag) << k.name;
    EXPECT_EQ(blocked(), k.needLock) << k.name;
    if (!k.storyOnly) {
      EXPECT_TRUE(room->m_t5->isPlaying()) << k.name;
      EXPECT_FALSE(completed) << k.name;
      // Together 0.45 + 0.1 + 3.1 = 3.65 s, just past the 3.5 s of m_t5. The callback waits for
      // the transition and not for the task.
      wait(3.1);
      EXPECT_TRUE(completed) << k.name;
    }
  }
}

TEST_F(Controller, StartSendsTheLevelStartAndPreloadsAnAd) {
  bootInto(2);
  EXPECT_TRUE(printed("analytics: level-start 2"));
  // The search for the ad request starts here, so a request printed before the level start does
  // not count.
  const auto at = output().find("analytics: level-start 2");
  EXPECT_NE(output().find("host: request_android_loadAD", at), std::string::npos);
}

}  // namespace
