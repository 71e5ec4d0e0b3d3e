// Level jishichuli: counted taps on the phone and the juice make the stool
// pickable; the stool in the empty place makes the plastic bag pickable and the
// trash bin a target; the bag in the bin, then the door, clears the level. The
// door before that fails (-1).
#include "UIVelmora/UI_leveljishichuli.h"
#include "levels/level_script.h"

namespace levels {

namespace {

class level_jishichuli : public LevelScriptOf<UIVelmora::UI_leveljishichuli> {
 public:
  enum StoryState : std::int32_t { init = 0, jiejiesit = 1, suliaodai = 2 };

  StoryState mStoryState = init;
  // Counted taps so far; the value before a tap decides what it does.
  int clickedItemsTimes = 0;
  // Switch-ons of the plug; the television shows page clickedTimes mod 4 + 1.
  int clickedTimes = 2;

 private:
  void bind(Content& content) override {
    content.m_n124->m_c1->setSelectedIndex(2);
    statefulClick(content.m_guizi, &level_jishichuli::onClickedGuizi);
    statefulClick(content.m_n125, &level_jishichuli::onClickedChaTou);
    plainClick(content.m_n138, &level_jishichuli::countedPickUp);
    statefulClick(content.m_n137, &level_jishichuli::clickedItme);
    plainClick(content.m_n137, &level_jishichuli::countedPickUp);
    dropTarget(content.m_n146, &level_jishichuli::onDropOn_EmptyUse);
    plainClick(content.m_n123, &level_jishichuli::onClickedDoor);
  }

  // Before tap 1 the stool becomes pickable, before tap 2 the sister sits down; later taps do nothing.
  void clickedItme(ui::EventContext&) {
    const int before = clickedItemsTimes++;
    if (before == 1) {
      pickable(content().m_n134);
    } else if (before == 2) {
      m_LevelController->playTransIndex(content().m_jiejiesit, false);
    }
  }

  void countedPickUp(ui::EventContext& event) {
    clickedItme(event);
    m_OnClickedCanPickedUp(event);
  }

  void onClickedChaTou(ui::EventContext&) {
    togglePlug(*content().m_n125->m_c1, *content().m_n124->m_c1, clickedTimes);
  }

  // The content has no child "n90": the cabinet only opens and closes.
  void onClickedGuizi(ui::EventContext&) { toggleCabinetShowing(content().m_guizi, "n90"); }

  void onClickedDoor(ui::EventContext&) { useDoor(content().m_n123, mStoryState == suliaodai); }

  // The stool placed: once it stands, the bag can be taken and the bin takes it.
  void onDropOn_EmptyUse(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n134") {
      m_LevelController->playTransIndexCallback(
          content().m_xiaozhuoziready, false, guarded([this] {
            statefulClick(content().m_n127, &level_jishichuli::clickedItme);
            plainClick(content().m_n127, &level_jishichuli::countedPickUp);
            dropTarget(content().m_n101, &level_jishichuli::onDropOn_Lajitong);
          }));
    }
  }

  void onDropOn_Lajitong(std::string arg1, std::string arg2) {
    logDrop(arg1, arg2);
    if (arg1 == "n127") {
      mStoryState = suliaodai;
      m_LevelController->playTransIndex(content().m_suliaodai, false);
    }
  }
};

}  // namespace

void addLevel_jishichuli(engine::GameObject& object) { object.addComponent<level_jishichuli>(); }

}  // namespace levels
