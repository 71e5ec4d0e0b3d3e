// Level 9: the alcohol spray can on the second virus clears the level once the
// mosquito coil is out (page 0) and fails while it burns (page 2); tapping the
// coil puts it out. Tapping either virus, or the door, fails. The first virus
// can be sprayed as often as the player likes; the spray can then flies back.
#include "UIVelmora/UI_levelguanqia09.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia09 : public LevelScriptOf<UIVelmora::UI_levelguanqia09> {
 public:
  enum StoryState : std::int32_t { init = 0 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n124);
    dropTarget(content.m_n125, &level_guanqia09::onDropOn_BingDu);
    statefulClick(content.m_n125, &level_guanqia09::onClickedBingDu);
    dropTarget(content.m_n133, &level_guanqia09::onDropOn_BingDu2);
    statefulClick(content.m_n133, &level_guanqia09::onClickedBingDu2);
    statefulClick(content.m_guizi, &level_guanqia09::onClickedGuizi);
    // The coil highlights under a dragged item and accepts none: every item flies back.
    ComponentEx::stateBangdingSelected(content.m_n108, {});
    statefulClick(content.m_n108, &level_guanqia09::onClickedWenXiang);
    plainClick(content.m_n86, &level_guanqia09::onClickedDoor);
  }

  static constexpr int kCoilOut = 0;
  static constexpr int kCoilBurning = 2;

  void onClickedWenXiang(ui::EventContext&) {
    auto& page = *content().m_n108->m_c1;
    if (page.selectedIndex() == kCoilBurning) page.setSelectedIndex(kCoilOut);
  }

  void onClickedBingDu(ui::EventContext&) {
    content().m_n125->m_selected->play();
    playEnding(content().m_gameOver3, -3);
  }

  void onClickedBingDu2(ui::EventContext&) {
    content().m_n133->m_selected->play();
    playEnding(content().m_gameOver3, -3);
    pressArrowLater(true, 0.5);
  }

  // This room has no child "n90": the cabinet only opens and closes.
  void onClickedGuizi(ui::EventContext&) { toggleCabinetShowing(content().m_guizi, "n90"); }

  void onClickedDoor(ui::EventContext&) { playEnding(content().m_gameOver, -1); }

  void onDropOn_BingDu(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n124") sprayBingDu();
  }

  // Writes no drop log line.
  void onDropOn_BingDu2(std::string arg1, std::string) {
    if (arg1 != "n124") return;
    sprayBingDu2();
    const int coil = content().m_n108->m_c1->selectedIndex();
    if (coil == kCoilBurning) {
      playEnding(content().m_gameOver2, -2);
    } else if (coil == kCoilOut) {
      playEnding(content().m_gameWin, 1);
    }
  }

  // Sprays the first virus; the drop is not consumed, so the spray can flies
  // back while the blocker is up. Can be repeated.
  void sprayBingDu() {
    auto& virus = *content().m_n125;
    virus.m_t0->stop();
    virus.m_c1->setSelectedIndex(1);
    virus.m_penwu->play(guarded([this] { content().m_n128->RemoveUI(); }));
    m_LevelController->isObj1AndObj2HaveEvent = false;
    m_LevelController->lockLevel();
    content().m_finishedbingdu01->play(guarded([this] {
      m_LevelController->unlockLevel();
      m_LevelController->isObj1AndObj2HaveEvent = false;
      m_LevelController->bDragEndFlag = false;
    }));
  }

  void sprayBingDu2() {
    auto& virus = *content().m_n133;
    virus.m_t0->stop();
    virus.m_c1->setSelectedIndex(1);
    virus.m_penwu->play(guarded([this] { content().m_n129->RemoveUI(); }));
  }
};

}  // namespace

void addLevel_guanqia09(engine::GameObject& object) { object.addComponent<level_guanqia09>(); }

}  // namespace levels
