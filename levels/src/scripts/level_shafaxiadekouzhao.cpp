// Level shafaxiadekouzhao: the old mask from under the sofa goes into the
// trash bin (cleared); the mask on the sister fails.
#include "UIVelmora/UI_levelshafaxiadekouzhao.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_shafaxiadekouzhao : public LevelScriptOf<UIVelmora::UI_levelshafaxiadekouzhao> {
 public:
  enum StoryState : std::int32_t { init = 0 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n90);
    statefulClick(content.m_guizi, &level_shafaxiadekouzhao::onClickedGuizi);
    dropTarget(content.m_n102, &level_shafaxiadekouzhao::onDropOn_JieJie);
    dropTarget(content.m_n101, &level_shafaxiadekouzhao::onDropOn_Lajitong);
  }

  void onClickedGuizi(ui::EventContext&) { toggleCabinet(content().m_guizi); }

  void onDropOn_Lajitong(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n90") playEnding(content().m_gameWin, 1);
  }

  void onDropOn_JieJie(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n90") playEnding(content().m_gameOver, -1);
  }
};

}  // namespace

void addLevel_shafaxiadekouzhao(engine::GameObject& object) {
  object.addComponent<level_shafaxiadekouzhao>();
}

}  // namespace levels
