// Level guanqia19: the scissors open the battery bag, the battery goes into the
// drone remote control, the landing pad onto the empty place, and the remote
// control to the boy clears the level; the remote control before the landing
// pad is in place, the key at the door, or a tap on the door fails.
#include "UIVelmora/UI_levelguanqia19.h"
#include "levels/level_script.h"

namespace {

class level_guanqia19 : public LevelScriptOf<UIVelmora::UI_levelguanqia19> {
 public:
  enum StoryState : std::int32_t { init = 0, turnOn = 1 };

  StoryState mStoryState = init;
  // Whether the landing pad is in place (set when m_HReady completes).
  bool isHReady = false;
  // Counters kept with the level; no code reads them.
  std::int32_t clickedItemsTimes = 0;
  std::int32_t clickedTimes = 2;

  void start() override {
    if (!m_UI_LevelCurrent) return;
    auto& content = *m_UI_LevelCurrent->m_Content;
    pickable(content.m_n141);
    pickable(content.m_n142);
    statefulClick(content.m_guizi, &level_guanqia19::onClickedGuizi);
    plainClick(content.m_n114, &level_guanqia19::onClickedDoor);
    dropTarget(content.m_n114, &level_guanqia19::onDropOn_Door);
    pickable(content.m_njiandao);
    content.m_njiandao->setVisible(false);
    dropTarget(content.m_n143, &level_guanqia19::onDropOn_YaoShiDaiZi);
    dropTarget(content.m_n137, &level_guanqia19::onDropOn_EmptyUseComp);
    pickable(content.m_n145);
    dropTarget(content.m_n139, &level_guanqia19::onDropOn_YaoKongQi);
    dropTarget(content.m_n140, &level_guanqia19::onDropOn_Boy);
  }

 private:
  void onClickedGuizi(ui::EventContext&) {
    std::weak_ptr<ui::Component> weakContent = m_UI_LevelCurrent->m_Content;
    toggleCabinet(content().m_guizi, [weakContent](bool opened) {
      auto room = weakContent.lock();
      if (auto scissors = room ? room->getChild("njiandao") : nullptr) scissors->setVisible(opened);
    });
  }

  void onDropOn_YaoShiDaiZi(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "njiandao") {
      m_LevelController->playTransIndexCallback(content().m_DianchiReady, true,
                                                guarded([this] { m_LevelController->unlockLevel(); }));
    }
  }

  void onDropOn_YaoKongQi(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n145") {
      pickable(content().m_n139);
      m_LevelController->playStoryIndex();
      content().m_n139->m_c1->setSelectedIndex(1);
      mStoryState = turnOn;
    }
  }

  void onDropOn_EmptyUseComp(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n141") {
      m_LevelController->playTransIndexCallback(content().m_HReady, false,
                                                guarded([this] { isHReady = true; }));
    }
  }

  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n139") {
      content().m_n140->m_control->play();
      if (isHReady) {
        m_LevelController->playTransIndexCallback(content().m_gameWin, true, guarded([this] { ending(1); }));
      } else {
        m_LevelController->playTransIndexCallback(content().m_gameOver3, true,
                                                  guarded([this] { ending(-3); }));
      }
    }
  }

  void onDropOn_Door(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n142") {
      m_LevelController->playTransIndexCallback(content().m_gameOver, true, guarded([this] { ending(-1); }));
    }
  }

  void onClickedDoor(ui::EventContext&) {
    content().m_n114->m_selected->play();
    m_LevelController->playTransIndexCallback(content().m_gameOver, true, guarded([this] { ending(-1); }));
  }
};

}  // namespace

void addLevel_guanqia19(engine::GameObject& object) { object.addComponent<level_guanqia19>(); }
