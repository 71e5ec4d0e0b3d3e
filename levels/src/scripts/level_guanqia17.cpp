// Level guanqia17: the plug and the remote control switch the television
// through its pages, the wooden stick at the television on page 1 knocks out
// the old mobile phone, and the phone-hammer on the big rock clears the level;
// the dart on the boy fails.
#include "UIVelmora/UI_levelguanqia17.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia17 : public LevelScriptOf<UIVelmora::UI_levelguanqia17> {
 public:
  enum StoryState : std::int32_t { init = 0, jiejiesit = 1, suliaodai = 2 };

  StoryState mStoryState = init;
  // Remote-control drops on the television since the last switch-on; drives its page.
  int clickedTimes = 2;

 private:
  // The door gets no binding; the old mobile phone is carried but takes no drops.
  void bind(Content& content) override {
    statefulClick(content.m_guizi, &level_guanqia17::onClickedGuizi);
    pickable(content.m_n103);
    content.m_n103->setVisible(false);
    statefulClick(content.m_n125, &level_guanqia17::onClickedChaTou);
    pickable(content.m_n117);
    content.m_n117->setVisible(false);
    pickable(content.m_n121);
    pickable(content.m_n111);
    pickable(content.m_n120);
    dropTarget(content.m_n93, &level_guanqia17::onDropOn_Boy);
    dropTarget(content.m_n114, &level_guanqia17::onDropOn_Rock);
    dropTarget(content.m_n124, &level_guanqia17::onDropOnTV);
    content.m_n124->m_c1->setSelectedIndex(0);
  }

  static constexpr int kTelevisionPages = 5;
  static constexpr int kPhonePage = 1;

  bool phoneInRoom() const {
    const auto& phone = content().m_n117;
    return !phone->isDisposed() && phone->parent() == m_UI_LevelCurrent->m_Content.get();
  }

  void removePhone() {
    if (phoneInRoom()) content().m_n117->RemoveUI();
  }

  void onClickedGuizi(ui::EventContext&) { toggleCabinetShowing(content().m_guizi, "n103"); }

  void onClickedChaTou(ui::EventContext&) {
    const auto& plug = content().m_n125->m_c1;
    if (plug->selectedIndex() == 0) {
      clickedTimes = 2;
      plug->setSelectedIndex(1);
    } else if (plug->selectedIndex() == 1) {
      plug->setSelectedIndex(0);
      content().m_n124->m_c1->setSelectedIndex(0);
      if (phoneInRoom()) content().m_n117->setVisible(false);
    }
  }

  // Takes drops only while the plug is on; the remote control always flies back.
  void onDropOnTV(std::string arg1, std::string arg2) {
    if (content().m_n125->m_c1->selectedIndex() == 0) return;
    logDrop(arg1, arg2);
    const auto& television = content().m_n124->m_c1;
    if (arg1 == "n103") {
      ++clickedTimes;
      television->setSelectedIndex(clickedTimes % kTelevisionPages);
      showChild("n117", television->selectedIndex() == kPhonePage);
    } else if (television->selectedIndex() == kPhonePage && arg1 == "n120") {
      m_LevelController->playTransIndexCallback(content().m_nokiaready, false,
                                                guarded([this] { removePhone(); }));
    }
  }

  void onDropOn_Rock(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n121") playEnding(content().m_gameWin, 1);
  }

  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n111") {
      m_LevelController->playTransIndexCallback(content().m_feibiaoready, true,
                                                guarded([this] { onDartFlown(); }));
      pressArrowLater(true, 0.25);
    }
  }

  void onDartFlown() { playEnding(content().m_gameOver, -1); }
};

}  // namespace

void addLevel_guanqia17(engine::GameObject& object) { object.addComponent<level_guanqia17>(); }

}  // namespace levels
