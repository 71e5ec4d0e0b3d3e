// Level 12: the book makes the boy read, the laundry basket then yields the
// key, the key opens the small desk, the mask from it goes to the boy
// (cleared). The bed or the basket before the boy reads, or the key in the
// wardrobe, fails.
#include "UIVelmora/UI_levelguanqia12.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia12 : public LevelScriptOf<UIVelmora::UI_levelguanqia12> {
 public:
  enum StoryState : std::int32_t { init = 0, didikanshu = 1 };

  StoryState mStoryState = init;

 private:
  void bind(Content& content) override {
    content.m_n128->setVisible(false);
    pickable(content.m_n128);
    statefulClick(content.m_n113, &level_guanqia12::onClickedKeZhuo);
    statefulClick(content.m_n133, &level_guanqia12::onClickedChuang);
    statefulClick(content.m_n120, &level_guanqia12::onClickedYiFu);
    pickable(content.m_n129);
    content.m_n129->setVisible(false);
    dropTarget(content.m_n93, &level_guanqia12::onDropOn_Boy);
    dropTarget(content.m_n140, &level_guanqia12::onDropOn_Boy);
    dropTarget(content.m_n118, &level_guanqia12::onDropOn_yigui);
    dropTarget(content.m_n115, &level_guanqia12::onDropOn_guizi);
    pickable(content.m_n138);
    content.m_n138->setVisible(false);
  }

  void onClickedKeZhuo(ui::EventContext&) {
    auto& desk = *content().m_n113;
    if (desk.m_c1->selectedIndex() == 0) {
      desk.m_c1->setSelectedIndex(1);
      desk.m_open->play();
      showChild("n128", true);
    } else if (desk.m_c1->selectedIndex() == 1) {
      desk.m_c1->setSelectedIndex(0);
      desk.m_close->play();
      showChild("n128", false);
    }
  }

  void onClickedChuang(ui::EventContext&) {
    content().m_n133->m_open->play(guarded([this] { failUnlessReading(); }));
  }

  void onClickedYiFu(ui::EventContext&) {
    content().m_n120->m_down->play(guarded([this] {
      auto& key = *content().m_n129;
      if (key.parent() == m_UI_LevelCurrent->m_Content.get()) key.setVisible(true);
      failUnlessReading();
    }));
  }

  // The bed's and the basket's completion: before the boy reads, the bat
  // comes (ending -1) and the room pans left to it. Once an ending has begun
  // (the bed and the basket both tapped) nothing more happens: one pan only.
  void failUnlessReading() {
    if (mStoryState == didikanshu || m_LevelController->endingInProgress()) return;
    playEnding(content().m_gameOver, -1);
    pressArrowLater(true, 0.5);
  }

  // The small desk: the key opens it and the mask inside shows.
  void onDropOn_guizi(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n129") {
      m_LevelController->playStoryIndex();
      auto& desk = *content().m_n115;
      desk.m_c1->setSelectedIndex(1);
      desk.m_open->play(guarded([this] { content().m_n138->setVisible(true); }));
    }
  }

  void onDropOn_yigui(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n129") playEnding(content().m_gameOver2, -2);
  }

  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n128") {
      playThenSet(content().m_didikanshu, mStoryState, didikanshu);
    } else if (arg1 == "n138") {
      playEnding(content().m_gameWin, 1);
    }
  }
};

}  // namespace

void addLevel_guanqia12(engine::GameObject& object) { object.addComponent<level_guanqia12>(); }

}  // namespace levels
