// Level guanqia20: the stool goes onto the empty place, the grandfather climbs
// it when tapped, the picture of the idol girl makes him hand out the money, and
// the money to the boy clears the level; the grandfather tapped before the
// stool is in place, or the soap on the boy or on either grandfather, fails.
#include "UIVelmora/UI_levelguanqia20.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia20 : public LevelScriptOf<UIVelmora::UI_levelguanqia20> {
 public:
  enum StoryState : std::int32_t { init = 0, dengziReady = 1 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n138);
    pickable(content.m_n144);
    dropTarget(content.m_n134, &level_guanqia20::onDropOn_YeYe2);
    dropTarget(content.m_n132, &level_guanqia20::onDropOn_YeYe);
    plainClick(content.m_n132, &level_guanqia20::onClickedDaYe);
    dropTarget(content.m_n93, &level_guanqia20::onDropOn_Boy);
    pickable(content.m_n152);
    pickable(content.m_n155);
    dropTarget(content.m_n153, &level_guanqia20::onDropOn_EmptyUseComp);
  }

  void onDropOn_EmptyUseComp(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n152") playThenSet(content().m_yiziReady, mStoryState, dengziReady);
  }

  void onClickedDaYe(ui::EventContext&) {
    if (mStoryState == dengziReady) {
      playThenUnlock(content().m_yeyeReady);
    } else {
      playEnding(content().m_gameOver, -1);
    }
  }

  void onDropOn_YeYe2(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n155") {
      playThenUnlock(content().m_moneyReady);
    } else if (arg1 == "n144") {
      playEnding(content().m_gameOver3, -3);
    }
  }

  void onDropOn_YeYe(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n144") playEnding(content().m_gameOver3, -3);
  }

  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n144") {
      playEnding(content().m_gameOver2, -2);
    } else if (arg1 == "n138") {
      playEnding(content().m_gameWin, 1);
    }
  }
};

}  // namespace

void addLevel_guanqia20(engine::GameObject& object) { object.addComponent<level_guanqia20>(); }

}  // namespace levels
