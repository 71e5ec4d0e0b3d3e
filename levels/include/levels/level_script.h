// LevelScript: the skeleton every level script follows: it creates its level
// view, hands it to the LevelController on the same object (starting on the
// middle panel), disposes it before every way out, and offers the binding
// kinds and the ending step the level handlers use.
//
//   class level_x : public LevelScript {
//     void awake() override { createView<UIVelmora::UI_levelx>(m_UI_LevelCurrent); }
//     void start() override { pickable(content().m_n90); dropTarget(content().m_n89, &level_x::onDropOn_Boy);
//     }
//   };
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "levels/component_ex.h"
#include "levels/level_controller.h"
#include "ui/component.h"
#include "ui/controller.h"
#include "ui/events.h"
#include "ui/object.h"
#include "ui/transition.h"

class LevelScript : public engine::Component {
 protected:
  LevelController* m_LevelController = nullptr;
  // Runs the controller's pick-up with the click event; added to every pickable item.
  ui::Listener m_OnClickedCanPickedUp;

  // Creates the view of class View into `field` and attaches it (the attach step).
  template <class View>
  void createView(std::shared_ptr<View>& field) {
    field = View::CreateInstance();
    view_ = field;
    if (field) initLevel(field, field->m_block, field->m_UI, field->m_sceneChange, field->m_Content);
  }

  // Removes the level view from the root and disposes it.
  virtual void disposeCurrentLevel();
  // Run by the controller after every panel change.
  virtual void onSceneChanged() {}

  // ---- binding kinds
  void pickable(const std::shared_ptr<ui::Object>& item);
  template <class Script>
  void dropTarget(const std::shared_ptr<ui::Component>& target,
                  void (Script::*handler)(std::string, std::string)) {
    ComponentEx::stateBangdingSelected(
        target, guarded([self = static_cast<Script*>(this), handler](std::string a, std::string b) {
          (self->*handler)(a, b);
        }));
  }
  template <class Script>
  void statefulClick(const std::shared_ptr<ui::Object>& target, void (Script::*handler)(ui::EventContext&)) {
    ComponentEx::stateBangdingClicked(target, listener(handler));
  }
  template <class Script>
  void plainClick(const std::shared_ptr<ui::Object>& target, void (Script::*handler)(ui::EventContext&)) {
    if (target) target->onClick(listener(handler));
  }
  template <class Script>
  ui::Listener listener(void (Script::*handler)(ui::EventContext&)) {
    auto self = static_cast<Script*>(this);
    return [alive = aliveToken(), self, handler](ui::EventContext& event) {
      if (!alive.expired()) (self->*handler)(event);
    };
  }
  // The cabinet's tap: closes it (page 0, `m_close`) when open, else opens it
  // (page 1, `m_open`); `done(opened)` runs when that transition completes.
  template <class Cabinet>
  void toggleCabinet(const std::shared_ptr<Cabinet>& cabinet, std::function<void(bool)> done = {}) {
    const bool open = cabinet->m_c1->selectedIndex() == 0;
    cabinet->m_c1->setSelectedIndex(open ? 1 : 0);
    (open ? cabinet->m_open : cabinet->m_close)->play(guarded([done = std::move(done), open] {
      if (done) done(open);
    }));
  }

  // The plug's tap: switched on (page 1) it counts one more switch-on and
  // shows television page switchOns mod 4 + 1; switched off (page 0) the
  // television goes dark (page 0).
  static void togglePlug(ui::Controller& plug, ui::Controller& television, int& switchOns);

  // ---- handler steps
  // The drop log line: "arg1: <dragged> on arg2: <target>".
  static void logDrop(const std::string& dragged, const std::string& target);
  // Sets the ending number and reports the cleared (1) or a failure ending (-1, -2, -3).
  void ending(int k);
  // Presses a heads-up arrow after `seconds` from a one-shot frame timer.
  void pressArrowLater(bool left, double seconds);

 private:
  void initLevel(const std::shared_ptr<ui::Component>& view, const std::shared_ptr<ui::Component>& block,
                 const std::shared_ptr<UIVelmora::UI_UILevel>& hud,
                 const std::shared_ptr<ui::Controller>& sceneChange,
                 const std::shared_ptr<ui::Component>& content);

  std::weak_ptr<ui::Component> view_;
};

// A level script whose view is of class View: creates the view at creation
// and gives typed access to the room.
template <class View>
class LevelScriptOf : public LevelScript {
 public:
  std::shared_ptr<View> m_UI_LevelCurrent;

  void awake() override { createView(m_UI_LevelCurrent); }

 protected:
  using Content = typename decltype(View::m_Content)::element_type;
  // The room; only while the view exists.
  Content& content() const { return *m_UI_LevelCurrent->m_Content; }
};

