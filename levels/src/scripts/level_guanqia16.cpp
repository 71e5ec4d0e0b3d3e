// Level guanqia16: the blue pen on the crack in the wall clears the level; the
// coloured pen dipped in the blue paint, the mushroom on the mop and the mop on
// the bird are side steps; the wrench on the crack or on the boy, the mushroom
// on the boy, or the door, fails.
#include "UIVelmora/UI_levelguanqia16.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia16 : public LevelScriptOf<UIVelmora::UI_levelguanqia16> {
 public:
  enum StoryState : std::int32_t { init = 0 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n107);
    pickable(content.m_n112);
    pickable(content.m_n123);
    pickable(content.m_n117);
    dropTarget(content.m_n114, &level_guanqia16::onDropOn_Saoba);
    pickable(content.m_n114);
    statefulClick(content.m_guizi, &level_guanqia16::onClickedGuizi);
    plainClick(content.m_n86, &level_guanqia16::onClickedDoor);
    dropTarget(content.m_n93, &level_guanqia16::onDropOn_Boy);
    dropTarget(content.m_n109, &level_guanqia16::onDropOn_Gouniao);
    dropTarget(content.m_n116, &level_guanqia16::onDropOn_Liefeng);
    dropTarget(content.m_n110, &level_guanqia16::onDropOn_Moshui);
  }

  // The bird flies off; the input is free 0.5 s after the start.
  void scareTheBird() { m_LevelController->playTransIndexCallback(content().m_saoniao, false, {}); }

  void onClickedGuizi(ui::EventContext&) { toggleCabinet(content().m_guizi); }

  void onClickedDoor(ui::EventContext&) {
    content().m_n86->m_selected->play();
    playEnding(content().m_gameOver2, -2);
  }

  void onDropOn_Moshui(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n123") playThenUnlock(content().m_maobiready);
  }

  void onDropOn_Saoba(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n117") playThenUnlock(content().m_tuobabianxiao);
  }

  void onDropOn_Gouniao(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n114") scareTheBird();
  }

  void onDropOn_Liefeng(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n107") {
      playEnding(content().m_gameOver, -1);
    } else if (arg1 == "n112") {
      playEnding(content().m_gameWin, 1);
    }
  }

  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n107") {
      playEnding(content().m_gameOver, -1);
      pressArrowLater(false, 0.25);
    } else if (arg1 == "n114") {
      scareTheBird();
    } else if (arg1 == "n117") {
      playEnding(content().m_gameOver3, -3);
    }
  }
};

}  // namespace

void addLevel_guanqia16(engine::GameObject& object) { object.addComponent<level_guanqia16>(); }

}  // namespace levels
