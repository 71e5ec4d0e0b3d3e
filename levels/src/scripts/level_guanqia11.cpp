// Level 11: the plug powers the router, the stool goes into the empty place,
// the phone from the small desk goes to the boy (cleared). The phone without
// power, the phone without the stool, or the door, fails.
#include "UIVelmora/UI_levelguanqia11.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_guanqia11 : public LevelScriptOf<UIVelmora::UI_levelguanqia11> {
 public:
  enum StoryState : std::int32_t { init = 0 };

  StoryState mStoryState = init;
  // The stool stands in the empty place; never set back.
  bool isXiaozhuoziReady = false;

 private:
  void bind(Content& content) override {
    statefulClick(content.m_guizi, &level_guanqia11::onClickedGuizi);
    statefulClick(content.m_n112, &level_guanqia11::onClickedXiaoshuzhuo);
    pickable(content.m_n116);
    statefulClick(content.m_n125, &level_guanqia11::onClickedChaTou);
    plainClick(content.m_n114, &level_guanqia11::onClickedChongDianQi);
    plainClick(content.m_n86, &level_guanqia11::onClickedDoor);
    dropTarget(content.m_n132, &level_guanqia11::onDropOn_EmptyUse);
    dropTarget(content.m_n93, &level_guanqia11::onDropOn_Boy);
    dropTarget(content.m_n109, &level_guanqia11::onDropOn_Laptop);
  }

  static constexpr int kPlugOff = 0;
  static constexpr int kPlugOn = 1;

  void onClickedGuizi(ui::EventContext&) { toggleCabinet(content().m_guizi); }

  // The phone inside shows when the desk has opened and hides when it has
  // closed, while it is still in the room.
  void onClickedXiaoshuzhuo(ui::EventContext&) { toggleCabinetShowing(content().m_n112, "n116"); }

  void onClickedChaTou(ui::EventContext&) {
    auto& plug = *content().m_n125->m_c1;
    if (plug.selectedIndex() == kPlugOff) {
      plug.setSelectedIndex(kPlugOn);
      content().m_n131->m_open->play();
    } else if (plug.selectedIndex() == kPlugOn) {
      plug.setSelectedIndex(kPlugOff);
      content().m_n131->m_close->play();
    }
  }

  // The charger's tap: the stool becomes pickable (once), then the charger is picked up.
  void onClickedChongDianQi(ui::EventContext& event) {
    clickedItme();
    m_OnClickedCanPickedUp(event);
  }

  void clickedItme() {
    if (stoolPickable_) return;
    stoolPickable_ = true;
    pickable(content().m_ndesk);
  }

  void onClickedDoor(ui::EventContext&) { playEnding(content().m_gameOver, -1); }

  void onDropOn_EmptyUse(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "ndesk") playThenSet(content().m_xiaozhuoziready, isXiaozhuoziReady, true);
  }

  // The charger is used up on the computer, which opens; the puzzle does not change.
  void onDropOn_Laptop(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n114") {
      m_LevelController->playStoryIndex();
      content().m_n109->m_open->play();
    }
  }

  void onDropOn_Boy(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 != "n116") return;
    const int plug = content().m_n125->m_c1->selectedIndex();
    if (plug == kPlugOff) {
      playEnding(content().m_gameOver3, -3);
    } else if (plug == kPlugOn) {
      const bool ready = isXiaozhuoziReady;
      m_LevelController->playTransIndexCallback(content().m_phone, true,
                                                guarded([this, ready] { afterThePhone(ready); }));
    }
  }

  // The phone's scene has played: with the stool placed (at the drop) the
  // level clears, without it fails; the room pans left to the boy.
  void afterThePhone(bool stoolPlaced) {
    if (stoolPlaced) {
      playEnding(content().m_gameWin, 1);
    } else {
      playEnding(content().m_gameOver2, -2);
    }
    pressArrowLater(true, 0.1);
  }

  // The charger's first tap has made the stool pickable.
  bool stoolPickable_ = false;
};

}  // namespace

void addLevel_guanqia11(engine::GameObject& object) { object.addComponent<level_guanqia11>(); }

}  // namespace levels
