// Level guanqia19: the scissors open the battery bag, the battery goes into the
// drone remote control, the landing pad onto the empty place, and the remote
// control to the boy clears the level; the remote control before the landing
// pad is in place, the key at the door, or a tap on the door fails.
#include "UIVelmora/UI_levelguanqia19.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia19 : public LevelScriptOf<UIVelmora::UI_levelguanqia19> {
 public:
  enum StoryState : std::int32_t { init = 0, turnOn = 1 };

  StoryState mStoryState = init;
  // Whether the landing pad is in place (set when m_HReady completes).
  bool isHReady = false;
  // Counters kept with the level; no code reads them.
  std::int32_t clickedItemsTimes = 0;
  std::int32_t clickedTimes = 2;

 private:
  void bind(Content& content) override {
    pickable(content.m_n141);
    pickable(content.m_n142);
    statefulClick(content.m_guizi, &level_guanqia19::onClickedGuizi);
    plainClick(content.m_n114, &level_guanqia19::onClickedDoor);
    dropTarget(content.m_n114, &level_guanqia19::onDropOn_Door);
    pickable(content.m_njiandao);
    content.m_njiandao->setVisible(false);
    dropTarget(content.m_n143, &level_guanqia19::onDropOn_YaoShiDaiZi);
    dropTarget(content.m_n137, &level_guanqia19::onDropOn_EmptyUseComp);
    pickable(content.m_n145);
    dropTarget(content.m_n139, &level_guanqia19::onDropOn_YaoKongQi);
    dropTarget(content.m_n140, &level_guanqia19::onDropOn_Boy);
  }

  void onClickedGuizi(ui::EventContext&) { toggleCabinetShowing(content().m_guizi, "njiandao"); }

  void onDropOn_YaoShiDaiZi(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "njiandao") playThenUnlock(content().m_DianchiReady);
  }

  void onDropOn_YaoKongQi(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n145") {
      pickable(content().m_n139);
      m_LevelController->playStoryIndex();
      content().m_n139->m_c1->setSelectedIndex(1);
      mStoryState = turnOn;
    }
  }

  void onDropOn_EmptyUseComp(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n141") playThenSet(content().m_HReady, isHReady, true);
  }

  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n139") {
      content().m_n140->m_control->play();
      if (isHReady) {
        playEnding(content().m_gameWin, 1);
      } else {
        playEnding(content().m_gameOver3, -3);
      }
    }
  }

  void onDropOn_Door(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n142") playEnding(content().m_gameOver, -1);
  }

  void onClickedDoor(ui::EventContext&) {
    content().m_n114->m_selected->play();
    playEnding(content().m_gameOver, -1);
  }
};

}  // namespace

void addLevel_guanqia19(engine::GameObject& object) { object.addComponent<level_guanqia19>(); }

}  // namespace levels
