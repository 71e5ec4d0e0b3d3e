// LevelScript: the skeleton every level script follows: it creates its level
// view, hands it to the LevelController on the same object (starting on the
// middle panel), disposes it before every way out, and offers the binding
// kinds and the handler steps the level handlers share.
//
//   class level_x : public LevelScriptOf<UIVelmora::UI_levelx> {
//    public:
//     enum StoryState : std::int32_t { init = 0 };
//     StoryState mStoryState = init;
//
//    private:
//     void bind(Content& content) override {
//       pickable(content.m_n90);
//       dropTarget(content.m_n89, &level_x::onDropOn_Boy);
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

namespace levels {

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

  // ---- props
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
  // The cabinet's tap that shows the room's child `name` once it has opened
  // and hides it once it has closed, while the child is in the room.
  template <class Cabinet>
  void toggleCabinetShowing(const std::shared_ptr<Cabinet>& cabinet, const std::string& name) {
    toggleCabinet(cabinet, [this, name](bool opened) { showChild(name, opened); });
  }
  // Shows or hides the room's child `name`; nothing when the room has none
  // (a prop picked up has left it).
  void showChild(const std::string& name, bool shown);

  // The plug's tap: switched on (page 1) it counts one more switch-on and
  // shows television page switchOns mod 4 + 1; switched off (page 0) the
  // television goes dark (page 0).
  static void togglePlug(ui::Controller& plug, ui::Controller& television, int& switchOns);

  // ---- handler steps
  // The drop log line: "arg1: <dragged> on arg2: <target>".
  static void logDrop(const std::string& dragged, const std::string& target);
  // Sets the ending number and reports the cleared (1) or a failure ending (-1, -2, -3).
  void ending(int k);
  // Plays the ending transition `transition` with the input locked; ending `k` when it completes.
  void playEnding(const std::shared_ptr<ui::Transition>& transition, int k);
  // Plays `transition` with the input locked; the input is free again when it completes.
  void playThenUnlock(const std::shared_ptr<ui::Transition>& transition);
  // Plays `transition` (the input is free again 0.5 s after its start); when
  // it completes, `field` becomes `value` (a stage or a flag of the script).
  template <class T>
  void playThenSet(const std::shared_ptr<ui::Transition>& transition, T& field, T value) {
    m_LevelController->playTransIndexCallback(transition, false, guarded([&field, value] { field = value; }));
  }
  // Presses a heads-up arrow after `seconds` from a one-shot frame timer.
  void pressArrowLater(bool left, double seconds);

 private:
  void initLevel(const std::shared_ptr<ui::Component>& view, const std::shared_ptr<ui::Component>& block,
                 const std::shared_ptr<UIVelmora::UI_UILevel>& hud,
                 const std::shared_ptr<ui::Controller>& sceneChange,
                 const std::shared_ptr<ui::Component>& content);

  std::weak_ptr<ui::Component> view_;
  std::weak_ptr<ui::Component> content_;
};

// A level script whose view is of class View: creates the view at creation,
// makes the level's bindings at start while the view exists, and gives typed
// access to the room.
template <class View>
class LevelScriptOf : public LevelScript {
 public:
  std::shared_ptr<View> m_UI_LevelCurrent;

  void awake() override { createView(m_UI_LevelCurrent); }
  void start() final {
    if (m_UI_LevelCurrent) bind(*m_UI_LevelCurrent->m_Content);
  }

 protected:
  using Content = typename decltype(View::m_Content)::element_type;
  // The level's bindings, in the order of its table.
  virtual void bind(Content& content) = 0;
  // The room; only while the view exists.
  Content& content() const { return *m_UI_LevelCurrent->m_Content; }

  // The door's tap: its highlight `m_selected` plays, then the cleared ending
  // (`m_gameWin`, 1) when `cleared`, else failure ending -1 (`m_gameOver`).
  template <class Door>
  void useDoor(const std::shared_ptr<Door>& door, bool cleared) {
    door->m_selected->play();
    if (cleared) {
      playEnding(content().m_gameWin, 1);
    } else {
      playEnding(content().m_gameOver, -1);
    }
  }
};

}  // namespace levels
