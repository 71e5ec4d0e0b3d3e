// Level 13: the book makes the boy read, then the telescope at the French
// window clears the level. The telescope too early, tapping the boy, or the
// bed, fails. The idol picture and the poster are accepted nowhere.
#include "UIVelmora/UI_levelguanqia13.h"
#include "levels/level_script.h"
#include "ui/timers.h"

namespace levels {

namespace {

class level_guanqia13 : public LevelScriptOf<UIVelmora::UI_levelguanqia13> {
 public:
  enum StoryState : std::int32_t { init = 0, readbook = 1 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    pickable(content.m_n154);
    pickable(content.m_n126);
    pickable(content.m_n121);
    pickable(content.m_n157);
    dropTarget(content.m_n148, &level_guanqia13::onDropOn_Boy);
    statefulClick(content.m_n148, &level_guanqia13::onClickedBoy);
    dropTarget(content.m_n124, &level_guanqia13::onDropOn_LuoDiChuang);
    statefulClick(content.m_n142, &level_guanqia13::onClickedChuang);
  }

  // Seconds from the bed's opening to the bat's ending.
  static constexpr double kBedEndingDelay = 1.5;

  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n154") playThenSet(content().m_readbook, mStoryState, readbook);
  }

  void onDropOn_LuoDiChuang(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 != "n126") return;
    if (mStoryState == readbook) {
      playEnding(content().m_gameWin, 1);
    } else {
      playEnding(content().m_gameOver, -1);
    }
  }

  void onClickedBoy(ui::EventContext&) { playEnding(content().m_gameOver3, -3); }

  // Input stays blocked from the tap; once the bed has opened the room pans
  // left twice and the bat's ending follows.
  void onClickedChuang(ui::EventContext&) {
    m_LevelController->lockLevel();
    content().m_n142->m_open->play(guarded([this] {
      pressArrowLater(true, 0.5);
      pressArrowLater(true, 0.75);
      ui::Timers::add(kBedEndingDelay, 1, {}, guarded([this] { batComes(); }));
    }));
  }

  void batComes() { playEnding(content().m_gameOver2, -2); }
};

}  // namespace

void addLevel_guanqia13(engine::GameObject& object) { object.addComponent<level_guanqia13>(); }

}  // namespace levels
