// Level 8: the clock is tapped forward to its last page (night falls on the
// way), then tapping the mother clears the level. The door fails.
#include "UIVelmora/UI_levelguanqia08.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia08 : public LevelScriptOf<UIVelmora::UI_levelguanqia08> {
 public:
  // The level's progress is the clock's page, not the stage.
  enum StoryState : std::int32_t { init = 0 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    statefulClick(content.m_n107, &level_guanqia08::onClickedMaMa);
    statefulClick(content.m_n114, &level_guanqia08::onClickedClock);
    content.m_n114->m_c1->onChanged(listener(&level_guanqia08::ClockChanged));
    plainClick(content.m_n86, &level_guanqia08::onClickedDoor);
  }

  static constexpr int kLastHour = 10;
  static constexpr int kNightHour = 7;

  int clockPage() const { return content().m_n114->m_c1->selectedIndex(); }

  void onClickedClock(ui::EventContext&) {
    content().m_n114->m_c1->setSelectedIndex(clockPage() < kLastHour ? clockPage() + 1 : kLastHour);
  }

  void ClockChanged(ui::EventContext&) {
    if (clockPage() == kNightHour) m_LevelController->playTransIndexCallback(content().m_night, false, {});
  }

  void onClickedMaMa(ui::EventContext&) {
    auto& mother = *content().m_n107->m_c1;
    if (clockPage() == kLastHour) {
      mother.setSelectedIndex(2);
      playEnding(content().m_gameWin, 1);
    } else if (mother.selectedIndex() == 0) {
      mother.setSelectedIndex(1);
    } else if (mother.selectedIndex() == 1) {
      mother.setSelectedIndex(0);
    }
  }

  void onClickedDoor(ui::EventContext&) { playEnding(content().m_gameOver, -1); }
};

}  // namespace

void addLevel_guanqia08(engine::GameObject& object) { object.addComponent<level_guanqia08>(); }

}  // namespace levels
