// Level 7: the boy washes his hands with alcohol, then the good apple clears
// the level. The good apple before that or after washing with soap, the bad
// apple, or the door, fails.
#include "UIVelmora/UI_levelguanqia07.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia07 : public LevelScriptOf<UIVelmora::UI_levelguanqia07> {
 public:
  // Set when the washing transition completes; a washed stage never changes.
  enum StoryState : std::int32_t { init = 0, washhandfeizao = 1, washhandjiujing = 2 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n122);
    pickable(content.m_n128);
    statefulClick(content.m_n119, &level_guanqia07::onClickedAppleBad);
    statefulClick(content.m_n120, &level_guanqia07::onClickedAppleGood);
    dropTarget(content.m_n93, &level_guanqia07::onDropOnBoy);
    statefulClick(content.m_n107, &level_guanqia07::onClickedShuiChi);
    plainClick(content.m_n86, &level_guanqia07::onClickedDoor);
  }

  static constexpr double kArrowDelay = 1.0;

  void onClickedAppleBad(ui::EventContext&) {
    playEnding(content().m_gameOver2, -2);
    pressArrowLater(false, kArrowDelay);
  }

  void onClickedAppleGood(ui::EventContext&) {
    if (mStoryState == washhandjiujing) {
      playEnding(content().m_gameWin, 1);
      return;
    }
    playEnding(content().m_gameOver3, -3);
    pressArrowLater(false, kArrowDelay);
  }

  void onClickedShuiChi(ui::EventContext&) {
    auto& basin = *content().m_n107;
    basin.m_c1->setSelectedIndex(basin.m_c1->selectedIndex() == 0 ? 1 : 0);
    basin.m_t0->play();
  }

  void onClickedDoor(ui::EventContext&) { playEnding(content().m_gameOver, -1); }

  void onDropOnBoy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (mStoryState != init) return;
    if (arg1 == "n128") {
      washHands(washhandjiujing);
    } else if (arg1 == "n122") {
      washHands(washhandfeizao);
    }
  }

  // Plays m_washhand with input blocked; the stage is set when it completes.
  void washHands(StoryState washed) {
    auto washedDone = guarded([this, washed] {
      m_LevelController->unlockLevel();
      mStoryState = washed;
    });
    m_LevelController->lockLevel();
    m_LevelController->playTransIndexCallback(content().m_washhand, true, washedDone);
    pressArrowLater(false, kArrowDelay);
  }
};

}  // namespace

void addLevel_guanqia07(engine::GameObject& object) { object.addComponent<level_guanqia07>(); }

}  // namespace levels
