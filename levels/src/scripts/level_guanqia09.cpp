// Level 9: the alcohol spray can on the second virus clears the level once the
// mosquito coil is out (page 0) and fails while it burns (page 2); tapping the
// coil puts it out. Tapping either virus, or the door, fails. The first virus
// can be sprayed as often as the player likes; the spray can then flies back.
#include "UIVelmora/UI_levelguanqia09.h"
#include "levels/level_script.h"

namespace {

class level_guanqia09 : public LevelScriptOf<UIVelmora::UI_levelguanqia09> {
 public:
  enum StoryState : std::int32_t { init = 0 };

  StoryState mStoryState = init;

  void start() override {
    if (!m_UI_LevelCurrent) return;
    auto& content = *m_UI_LevelCurrent->m_Content;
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

 private:
  static constexpr int kCoilOut = 0;
  static constexpr int kCoilBurning = 2;

  void onClickedWenXiang(ui::EventContext&) {
    auto& page = *content().m_n108->m_c1;
    if (page.selectedIndex() == kCoilBurning) page.setSelectedIndex(kCoilOut);
  }

  void onClickedBingDu(ui::EventContext&) {
    content().m_n125->m_selected->play();
    m_LevelController->playTransIndexCallback(content().m_gameOver3, true, guarded([this] { ending(-3); }));
  }

  void onClickedBingDu2(ui::EventContext&) {
    content().m_n133->m_selected->play();
    m_LevelController->playTransIndexCallback(content().m_gameOver3, true, guarded([this] { ending(-3); }));
    pressArrowLater(true, 0.5);
  }

  // This room has no child "n90": the cabinet only opens and closes.
  void onClickedGuizi(ui::EventContext&) {
    std::weak_ptr<ui::Component> weakContent = m_UI_LevelCurrent->m_Content;
    toggleCabinet(content().m_guizi, [weakContent](bool opened) {
      auto room = weakContent.lock();
      if (auto mask = room ? room->getChild("n90") : nullptr) mask->setVisible(opened);
    });
  }

  void onClickedDoor(ui::EventContext&) {
    m_LevelController->playTransIndexCallback(content().m_gameOver, true, guarded([this] { ending(-1); }));
  }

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
      m_LevelController->playTransIndexCallback(content().m_gameOver2, true, guarded([this] { ending(-2); }));
    } else if (coil == kCoilOut) {
      m_LevelController->playTransIndexCallback(content().m_gameWin, true, guarded([this] { ending(1); }));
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
