// Level xiangjiejiejiekouzhao: the mask from the cabinet goes to the sister;
// the broom on the dog food (or on the little brother) yields the money; the
// money to the sister with her mask on clears the level. The money without the
// mask fails (-1), tapping the sister fails (-2).
#include "UIVelmora/UI_levelxiangjiejiejiekouzhao.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_xiangjiejiejiekouzhao : public LevelScriptOf<UIVelmora::UI_levelxiangjiejiejiekouzhao> {
 public:
  enum StoryState : std::int32_t {
    init = 0,
    jiejiedaikouzhao = 1,
    kouzhaodiulajitong = 2,
    didinadaoqian = 3
  };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    content.m_n90->setVisible(false);
    pickable(content.m_n90);
    pickable(content.m_n120);
    pickable(content.m_n105);
    statefulClick(content.m_guizi, &level_xiangjiejiejiekouzhao::onClickedGuizi);
    dropTarget(content.m_n102, &level_xiangjiejiejiekouzhao::onDropOn_JieJie);
    statefulClick(content.m_n102, &level_xiangjiejiejiekouzhao::onClickedJieJie);
    dropTarget(content.m_n98, &level_xiangjiejiejiekouzhao::onDropOn_JieJie);
    dropTarget(content.m_n116, &level_xiangjiejiejiekouzhao::onDropOn_DiDi);
    dropTarget(content.m_n101, &level_xiangjiejiejiekouzhao::onDropOn_Lajitong);
    dropTarget(content.m_n106, &level_xiangjiejiejiekouzhao::onDropOn_Zhangdongxi);
  }

  // The mask "n90" shows once the cabinet has opened and hides once it has closed, until picked up.
  void onClickedGuizi(ui::EventContext&) { toggleCabinetShowing(content().m_guizi, "n90"); }

  void onClickedJieJie(ui::EventContext&) {
    content().m_n102->m_selected->play();
    playEnding(content().m_gameOver2, -2);
  }

  // The broom sweeps the dog food away; the money found under it goes into the
  // backpack as if tapped (nothing when the backpack is full: it stays in the room).
  void onDropOn_Zhangdongxi(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n105") {
      m_LevelController->playTransIndexCallback(content().m_didisaodi, true, guarded([this] {
                                                  m_LevelController->unlockLevel();
                                                  content().m_n120->dispatchEvent(ui::events::kClick);
                                                }));
    }
  }

  void onDropOn_DiDi(std::string arg1, std::string arg2) { onDropOn_Zhangdongxi(arg1, arg2); }

  void onDropOn_Lajitong(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n90") playThenSet(content().m_kouzhaodiulajitong, mStoryState, kouzhaodiulajitong);
  }

  void onDropOn_JieJie(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n90") {
      playThenSet(content().m_jiejiedaikouzhao, mStoryState, jiejiedaikouzhao);
    } else if (arg1 == "n120") {
      if (mStoryState == jiejiedaikouzhao) {
        playEnding(content().m_gameWin, 1);
      } else {
        playEnding(content().m_gameOver, -1);
      }
    }
  }
};

}  // namespace

void addLevel_xiangjiejiejiekouzhao(engine::GameObject& object) {
  object.addComponent<level_xiangjiejiejiekouzhao>();
}

}  // namespace levels
