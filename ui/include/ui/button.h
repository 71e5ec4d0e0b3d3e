// ui::Button: a component with the state page selector "button" (pages such as
// up, down, over, selectedUp...), a "title" text and an "icon" loader child,
// check/radio modes, a click sound and a package-set click action.
#pragma once

#include <memory>
#include <string>

#include "ui/component.h"
#include "ui/format/package_data.h"

namespace ui {

class Controller;

class Button : public Component {
 public:
  std::string kindName() const override { return "Button"; }

  std::string title() const;
  void setTitle(const std::string& title);
  std::string text() const override { return title(); }
  void setText(const std::string& text) override { setTitle(text); }
  std::string icon() const override;
  void setIcon(const std::string& url) override;
  bool selected() const { return selected_; }
  void setSelected(bool selected);
  ButtonMode mode() const { return settings_.mode; }
  const ButtonData& settings() const { return settings_; }
  // The state page selector, or null when the item has none.
  const std::shared_ptr<Controller>& stateController() const { return state_; }
  void setGrayed(bool grayed) override;

  // Runs the click as a tap would (click action, sound, then the "onClick"
  // listeners with this button as sender), whatever its visibility or touchability.
  void fireClick();

  // Kind setup; run by the toolkit after the build, before onConstruct.
  void setup(const ButtonData& settings);

 protected:
  void handleTouchBegin(EventContext& context) override;
  void handleTouchEnd(EventContext& context) override;
  void handleRollOver(EventContext& context) override;
  void handleRollOut(EventContext& context) override;
  void handleClick(EventContext& context) override;

 private:
  void showState();
  ButtonData settings_;
  std::shared_ptr<Controller> state_;
  bool selected_ = false;
  bool down_ = false;
  bool over_ = false;
};

}  // namespace ui
