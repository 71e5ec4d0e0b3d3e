// Level guanqia14: tapping the clock forward to page 7 clears the level; the
// plug switches the television through its pages; the dog or the door fails.
// Nothing is carried in this level.
#include "UIVelmora/UI_levelguanqia14.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia14 : public LevelScriptOf<UIVelmora::UI_levelguanqia14> {
 public:
  enum StoryState : std::int32_t { init = 0 };

  StoryState mStoryState = init;
  // Switch-ons of the plug; drives the television's page.
  int clickedTimes = 2;

 private:
  void bind(Content& content) override {
    statefulClick(content.m_n119, &level_guanqia14::onClickedClock);
    content.m_n119->m_c1->onChanged(listener(&level_guanqia14::ClockChanged));
    statefulClick(content.m_guizi, &level_guanqia14::onClickedGuizi);
    statefulClick(content.m_n125, &level_guanqia14::onClickedChaTou);
    plainClick(content.m_n86, &level_guanqia14::onClickedDoor);
    statefulClick(content.m_n115, &level_guanqia14::onClickedDog);
  }

  static constexpr int kLastClockPage = 10;
  static constexpr int kWinningClockPage = 7;

  void onClickedClock(ui::EventContext&) {
    const auto& clock = content().m_n119->m_c1;
    const int page = clock->selectedIndex();
    clock->setSelectedIndex(page < kLastClockPage ? page + 1 : kLastClockPage);
  }

  void ClockChanged(ui::EventContext&) {
    if (content().m_n119->m_c1->selectedIndex() != kWinningClockPage) return;
    playEnding(content().m_gameWin, 1);
    pressArrowLater(true, 0.25);
    pressArrowLater(true, 0.5);
  }

  void onClickedGuizi(ui::EventContext&) { toggleCabinet(content().m_guizi); }

  void onClickedChaTou(ui::EventContext&) {
    togglePlug(*content().m_n125->m_c1, *content().m_n124->m_c1, clickedTimes);
  }

  void onClickedDoor(ui::EventContext&) {
    content().m_n86->m_selected->play();
    playEnding(content().m_gameOver2, -2);
  }

  void onClickedDog(ui::EventContext&) {
    content().m_n115->m_selected->play();
    playEnding(content().m_gameOver, -1);
  }
};

}  // namespace

void addLevel_guanqia14(engine::GameObject& object) { object.addComponent<level_guanqia14>(); }

}  // namespace levels
