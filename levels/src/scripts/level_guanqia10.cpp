// Level 10: the lit mosquito coil goes into its box, the box goes to the
// mother, then the lighter goes to the mother (cleared). The broom on the
// mother or the boy, or the door, fails.
#include "UIVelmora/UI_levelguanqia10.h"
#include "levels/level_script.h"

namespace {

class level_guanqia10 : public LevelScriptOf<UIVelmora::UI_levelguanqia10> {
 public:
  enum StoryState : std::int32_t { init = 0, wenxiang = 1 };

  StoryState mStoryState = init;

  void start() override {
    if (!m_UI_LevelCurrent) return;
    auto& content = *m_UI_LevelCurrent->m_Content;
    pickable(content.m_n130);
    pickable(content.m_n134);
    pickable(content.m_n124);
    dropTarget(content.m_n133, &level_guanqia10::onDropOn_WenXiangHeZi);
    dropTarget(content.m_n125, &level_guanqia10::onDropOn_Boy);
    dropTarget(content.m_n122, &level_guanqia10::onDropOn_MaMa);
    plainClick(content.m_n113, &level_guanqia10::onClickedDoor);
  }

 private:
  void onClickedDoor(ui::EventContext&) {
    m_LevelController->playTransIndexCallback(content().m_gameOver, true, guarded([this] { ending(-1); }));
  }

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
      m_LevelController->playTransIndexCallback(content().m_gameOver2, true, guarded([this] { ending(-2); }));
    } else if (arg1 == "n124" && mStoryState == wenxiang) {
      m_LevelController->playTransIndexCallback(content().m_gameWin, true, guarded([this] { ending(1); }));
    } else if (arg1 == "n133") {
      m_LevelController->playTransIndexCallback(content().m_wenxiang, false,
                                                guarded([this] { mStoryState = wenxiang; }));
    }
  }

  // The broom on the boy: the room pans right twice to the mother, who fails.
  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n130") {
      pressArrowLater(false, 0.25);
      pressArrowLater(false, 0.5);
      m_LevelController->playTransIndexCallback(content().m_gameOver2, true, guarded([this] { ending(-2); }));
    }
  }
};

}  // namespace

void addLevel_guanqia10(engine::GameObject& object) { object.addComponent<level_guanqia10>(); }
