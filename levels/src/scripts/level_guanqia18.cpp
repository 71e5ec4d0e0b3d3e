// Level guanqia18: the alcohol spray on the virus clears the level; the key at
// the door brings the delivery as a side step; the hand sanitiser on the virus,
// a tap on the virus or the door, or a tap on the bed fails.
#include "UIVelmora/UI_levelguanqia18.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia18 : public LevelScriptOf<UIVelmora::UI_levelguanqia18> {
 public:
  enum StoryState : std::int32_t { init = 0 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n123);
    pickable(content.m_n108);
    pickable(content.m_n109);
    statefulClick(content.m_n118, &level_guanqia18::onClickedChuang);
    plainClick(content.m_n86, &level_guanqia18::onClickedDoor);
    dropTarget(content.m_n86, &level_guanqia18::onDropOn_Door);
    plainClick(content.m_n114, &level_guanqia18::onClickedBingDu);
    dropTarget(content.m_n114, &level_guanqia18::onDropOn_BingDu);
  }

  void onDropOn_Door(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n123") playThenUnlock(content().m_waimaiReady);
  }

  void onDropOn_BingDu(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n109") {
      sprayVirus();
      playEnding(content().m_gameOver3, -3);
    } else if (arg1 == "n108") {
      sprayVirus();
      playEnding(content().m_gameWin, 1);
    }
  }

  // The virus stops its idle animation and shows its sprayed page.
  void sprayVirus() {
    content().m_n114->m_t0->stop();
    content().m_n114->m_c1->setSelectedIndex(1);
  }

  void onClickedBingDu(ui::EventContext&) {
    content().m_n114->m_selected->play();
    playEnding(content().m_gameOver2, -2);
  }

  void onClickedDoor(ui::EventContext&) {
    content().m_n86->m_selected->play();
    playEnding(content().m_gameOver2, -2);
  }

  void onClickedChuang(ui::EventContext&) {
    content().m_n118->m_open->play(guarded([this] { playEnding(content().m_gameOver, -1); }));
  }
};

}  // namespace

void addLevel_guanqia18(engine::GameObject& object) { object.addComponent<level_guanqia18>(); }

}  // namespace levels
