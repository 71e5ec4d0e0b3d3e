// Level zhaokouzhao: the mask goes to the boy, then the door clears the
// level; the door before that fails, the tape from the cabinet on the boy fails.
#include "UIVelmora/UI_levelzhaokouzhao.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_zhaokouzhao : public LevelScriptOf<UIVelmora::UI_levelzhaokouzhao> {
 public:
  enum StoryState : std::int32_t { init = 0, boyStandWithKouZhao = 1 };

  // Moves only from init to boyStandWithKouZhao, when the mask is dropped on the boy; the door
  // reads it.
  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    // Has its own click handler instead of pickable, so that m_t6 plays before the shared pick-up
    // handler gets the event.
    plainClick(content.m_n90, &level_zhaokouzhao::onClickedKouZhao);
    // Starts hidden; the cabinet handler refers to it by the name "jiaodai".
    content.m_jiaodai->setVisible(false);
    pickable(content.m_jiaodai);
    plainClick(content.m_n86, &level_zhaokouzhao::onClickedDoor);
    statefulClick(content.m_guizi, &level_zhaokouzhao::onClickedGuizi);
    dropTarget(content.m_n89, &level_zhaokouzhao::onDropOn_Boy);
    content.m_t4->play();
  }

  void onSceneChanged() override {
    if (m_LevelController->mSceneChangeType == LevelController::MiddleToLeft) content().m_t5->play();
  }

  void onClickedKouZhao(ui::EventContext& event) {
    content().m_t6->play();
    m_OnClickedCanPickedUp(event);
  }

  void onClickedGuizi(ui::EventContext&) { toggleCabinetShowing(content().m_guizi, "jiaodai"); }

  // The flag is false until the boy has the mask, so the same tap leads to either outcome.
  void onClickedDoor(ui::EventContext&) { useDoor(content().m_n86, mStoryState == boyStandWithKouZhao); }

  // arg1 names the dropped item; one that is neither "n90" nor "jiaodai" is logged and changes
  // nothing.
  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n90") {
      m_LevelController->playTransIndex(content().m_boyStandWithKouZhao, false);
      // Set in the same call that starts the transition, not in a callback at its end.
      mStoryState = boyStandWithKouZhao;
      content().m_t7->play();
    } else if (arg1 == "jiaodai") {
      playEnding(content().m_gameOver2, -2);
    }
  }
};

}  // namespace

void addLevel_zhaokouzhao(engine::GameObject& object) { object.addComponent<level_zhaokouzhao>(); }

}  // namespace levels
