// Level 10: the lit mosquito coil goes into its box, the box goes to the
// mother, then the lighter goes to the mother (cleared). The broom on the
// mother or the boy, or the door, fails.
#include "UIVelmora/UI_levelguanqia10.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia10 : public LevelScriptOf<UIVelmora::UI_levelguanqia10> {
 public:
  enum StoryState : std::int32_t { init = 0, wenxiang = 1 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n130);
    pickable(content.m_n134);
    pickable(content.m_n124);
    dropTarget(content.m_n133, &level_guanqia10::onDropOn_WenXiangHeZi);
    dropTarget(content.m_n125, &level_guanqia10::onDropOn_Boy);
    dropTarget(content.m_n122, &level_guanqia10::onDropOn_MaMa);
    plainClick(content.m_n113, &level_guanqia10::onClickedDoor);
  }

  void onClickedDoor(ui::EventContext&) { playEnding(content().m_gameOver, -1); }

  // The lit coil into its box; the box with its coil can then be picked up.
  void onDropOn_WenXiangHeZi(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n134") {
      m_LevelController->playStoryIndex();
      content().m_n133->m_c1->setSelectedIndex(0);
      pickable(content().m_n133);
    }
  }

  void onDropOn_MaMa(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n130") {
      playEnding(content().m_gameOver2, -2);
    } else if (arg1 == "n124" && mStoryState == wenxiang) {
      playEnding(content().m_gameWin, 1);
    } else if (arg1 == "n133") {
      playThenSet(content().m_wenxiang, mStoryState, wenxiang);
    }
  }

  // The broom on the boy: the room pans right twice to the mother, who fails.
  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n130") {
      pressArrowLater(false, 0.25);
      pressArrowLater(false, 0.5);
      playEnding(content().m_gameOver2, -2);
    }
  }
};

}  // namespace

void addLevel_guanqia10(engine::GameObject& object) { object.addComponent<level_guanqia10>(); }

}  // namespace levels
