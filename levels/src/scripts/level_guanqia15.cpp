// Level guanqia15: the ear goes to the painter, then the coin goes to the boy,
// who phones the police (cleared); tapping the mahjong players fails.
#include "UIVelmora/UI_levelguanqia15.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia15 : public LevelScriptOf<UIVelmora::UI_levelguanqia15> {
 public:
  enum StoryState : std::int32_t { init = 0 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n118);
    pickable(content.m_n109);
    // The target is fixed here, so each drop handler only tells items apart, by the name in arg1.
    dropTarget(content.m_n113, &level_guanqia15::onDropOn_Boy);
    statefulClick(content.m_n122, &level_guanqia15::onClickedMaJiang);
    dropTarget(content.m_n114, &level_guanqia15::onDropOn_FanGao);
  }

  void onDropOn_FanGao(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    // Any other item, the coin "n109" included, is logged and starts nothing.
    if (arg1 == "n118") playThenUnlock(content().m_coinReady);
  }

  // Checks only the item's name, not mStoryState, so this handler does not itself require the ear
  // first.
  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n109") {
      // The win waits for this transition's callback; calling onBoyPhoned directly would start the
      // ending over the phone call.
      m_LevelController->playTransIndexCallback(content().m_boyPhone, true,
                                                guarded([this] { onBoyPhoned(); }));
      pressArrowLater(false, 0.25);
    }
  }

  void onBoyPhoned() {
    playEnding(content().m_gameWin, 1);
    pressArrowLater(true, 0.25);
    pressArrowLater(true, 0.25);
  }

  // No callback here: the failing ending, -1, is requested in the same tap that starts the
  // animation.
  void onClickedMaJiang(ui::EventContext&) {
    content().m_n122->m_selected->play();
    playEnding(content().m_gameOver, -1);
  }
};

}  // namespace

void addLevel_guanqia15(engine::GameObject& object) { object.addComponent<level_guanqia15>(); }

}  // namespace levels
