// Levels guanqia21 to guanqia40: the placeholder room of the second chapter,
// one script for twenty levels. The plug switches the television, the cabinet
// shows its mask while open, the bottles go into the backpack; the door always
// fails (-1): nothing sets suliaodai, so these levels cannot be cleared.
#include "UIVelmora/UI_levelguanqia21.h"
#include "UIVelmora/UI_levelguanqia22.h"
#include "UIVelmora/UI_levelguanqia23.h"
#include "UIVelmora/UI_levelguanqia24.h"
#include "UIVelmora/UI_levelguanqia25.h"
#include "UIVelmora/UI_levelguanqia26.h"
#include "UIVelmora/UI_levelguanqia27.h"
#include "UIVelmora/UI_levelguanqia28.h"
#include "UIVelmora/UI_levelguanqia29.h"
#include "UIVelmora/UI_levelguanqia30.h"
#include "UIVelmora/UI_levelguanqia31.h"
#include "UIVelmora/UI_levelguanqia32.h"
#include "UIVelmora/UI_levelguanqia33.h"
#include "UIVelmora/UI_levelguanqia34.h"
#include "UIVelmora/UI_levelguanqia35.h"
#include "UIVelmora/UI_levelguanqia36.h"
#include "UIVelmora/UI_levelguanqia37.h"
#include "UIVelmora/UI_levelguanqia38.h"
#include "UIVelmora/UI_levelguanqia39.h"
#include "UIVelmora/UI_levelguanqia40.h"
#include "levels/level_script.h"

namespace levels {

namespace {

// The script of one placeholder level; `View` is the level's view class
// (UI_levelguanqia21 ... UI_levelguanqia40), its content bound the same way in all twenty.
template <class View>
class level_guanqia : public LevelScriptOf<View> {
  using Base = LevelScriptOf<View>;
  using Base::content;
  using Base::m_OnClickedCanPickedUp;
  using Base::plainClick;
  using Base::statefulClick;
  using Base::toggleCabinetShowing;
  using Base::togglePlug;
  using Base::useDoor;
  using typename Base::Content;

 public:
  enum StoryState : std::int32_t { init = 0, jiejiesit = 1, suliaodai = 2 };

  StoryState mStoryState = init;
  // Taps on the bottles; no code reads it.
  int clickedItemsTimes = 0;
  // Switch-ons of the plug; the television shows page clickedTimes mod 4 + 1.
  int clickedTimes = 2;

 private:
  void bind(Content& content) override {
    content.m_n124->m_c1->setSelectedIndex(2);
    statefulClick(content.m_guizi, &level_guanqia::onClickedGuizi);
    statefulClick(content.m_n125, &level_guanqia::onClickedChaTou);
    plainClick(content.m_n138, &level_guanqia::onClickedBottle);
    statefulClick(content.m_n137, &level_guanqia::countBottleTap);
    plainClick(content.m_n137, &level_guanqia::onClickedBottle);
    plainClick(content.m_n86, &level_guanqia::onClickedDoor);
  }

  void countBottleTap(ui::EventContext&) { ++clickedItemsTimes; }

  void onClickedBottle(ui::EventContext& event) {
    ++clickedItemsTimes;
    m_OnClickedCanPickedUp(event);
  }

  // Open: the mask "n90" shows once opened and hides once closed (the mask is not pickable here).
  void onClickedGuizi(ui::EventContext&) { toggleCabinetShowing(content().m_guizi, "n90"); }

  void onClickedChaTou(ui::EventContext&) {
    togglePlug(*content().m_n125->m_c1, *content().m_n124->m_c1, clickedTimes);
  }

  void onClickedDoor(ui::EventContext&) { useDoor(content().m_n86, mStoryState == suliaodai); }
};

template <class View>
void addPlaceholder(engine::GameObject& object) {
  object.addComponent<level_guanqia<View>>();
}

}  // namespace

// One line per level: its scene's script.
void addLevel_guanqia21(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia21>(o); }
void addLevel_guanqia22(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia22>(o); }
void addLevel_guanqia23(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia23>(o); }
void addLevel_guanqia24(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia24>(o); }
void addLevel_guanqia25(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia25>(o); }
void addLevel_guanqia26(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia26>(o); }
void addLevel_guanqia27(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia27>(o); }
void addLevel_guanqia28(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia28>(o); }
void addLevel_guanqia29(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia29>(o); }
void addLevel_guanqia30(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia30>(o); }
void addLevel_guanqia31(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia31>(o); }
void addLevel_guanqia32(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia32>(o); }
void addLevel_guanqia33(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia33>(o); }
void addLevel_guanqia34(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia34>(o); }
void addLevel_guanqia35(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia35>(o); }
void addLevel_guanqia36(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia36>(o); }
void addLevel_guanqia37(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia37>(o); }
void addLevel_guanqia38(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia38>(o); }
void addLevel_guanqia39(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia39>(o); }
void addLevel_guanqia40(engine::GameObject& o) { addPlaceholder<UIVelmora::UI_levelguanqia40>(o); }

}  // namespace levels
