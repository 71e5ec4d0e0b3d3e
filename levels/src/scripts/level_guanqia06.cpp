// Level 6: the alcohol bottle is poured into the spray can, one quarter per
// pour; the spray can on the virus clears the level at three quarters and
// fails at any other fill. Tapping the virus or the door fails.
#include "UIVelmora/UI_levelguanqia06.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia06 : public LevelScriptOf<UIVelmora::UI_levelguanqia06> {
 public:
  // The spray can's fill in quarters, mirrored in the page of m_n127.m_c1.
  enum StoryState : std::int32_t { init = 0, P25 = 1, P50 = 2, P75 = 3, P100 = 4 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n132);
    statefulClick(content.m_n131, &level_guanqia06::onClickedShuiChi);
    dropTarget(content.m_n130, &level_guanqia06::onDropOn_BingDu);
    statefulClick(content.m_n130, &level_guanqia06::onClickedBingDu);
    pickable(content.m_n127);
    dropTarget(content.m_n127, &level_guanqia06::onDropOnJiujingpenghu);
    plainClick(content.m_n86, &level_guanqia06::onClickedDoor);
  }

  void onClickedShuiChi(ui::EventContext&) {
    auto& basin = *content().m_n131;
    basin.m_c1->setSelectedIndex(basin.m_c1->selectedIndex() == 0 ? 1 : 0);
    basin.m_t0->play();
  }

  void onClickedBingDu(ui::EventContext&) {
    content().m_n130->m_selected->play();
    playEnding(content().m_gameOver3, -3);
  }

  void onClickedDoor(ui::EventContext&) { playEnding(content().m_gameOver, -1); }

  void onDropOnJiujingpenghu(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n132") pour();
  }

  void onDropOn_BingDu(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n127") WinOrNot();
  }

  // One quarter more in the spray can; the bottle is not used up and flies back.
  void pour() {
    m_LevelController->isObj1AndObj2HaveEvent = false;
    m_LevelController->lockLevel();
    content().m_daojiujing->play(guarded([this] {
      if (mStoryState != P100) mStoryState = static_cast<StoryState>(mStoryState + 1);
      content().m_n127->m_c1->setSelectedIndex(mStoryState);
      m_LevelController->unlockLevel();
      m_LevelController->isObj1AndObj2HaveEvent = false;
      m_LevelController->bDragEndFlag = false;
      content().m_n127->m_selected->play();
    }));
  }

  // The spray can on the virus: three quarters clears the level, any other fill fails.
  void WinOrNot() {
    m_LevelController->playStoryIndex();
    auto virus = content().m_n130;
    virus->m_t0->stop();
    virus->m_c1->setSelectedIndex(1);
    if (mStoryState == P75) {
      playEnding(content().m_gameWin, 1);
      std::weak_ptr<UIVelmora::UI_bingduComp> weakVirus = virus;
      virus->m_penwu->play(guarded([weakVirus] {
        if (auto sprayed = weakVirus.lock()) sprayed->RemoveUI();
      }));
    } else {
      playEnding(content().m_gameOver2, -2);
      virus->m_penwu->play();
    }
  }
};

}  // namespace

void addLevel_guanqia06(engine::GameObject& object) { object.addComponent<level_guanqia06>(); }

}  // namespace levels
