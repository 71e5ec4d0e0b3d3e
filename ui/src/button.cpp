/*
 * Keeps a button's pressed, hovered and selected flags and shows them, with the grayed state, as a
 * page of the controller named "button". Input handlers change a flag and call showState(), which
 * picks the page. setup() finds the controller, so before it, or when the item has none, the flags
 * change but no page does.
 */
#include "ui/button.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "ui/controller.h"
#include "ui/loader.h"

namespace ui {

namespace {
constexpr const char* kStateController = "button";
}

void Button::setup(const ButtonData& settings) {
  settings_ = settings;
  state_ = getController(kStateController);
  selected_ = settings.selected && settings.mode != ButtonMode::Common;
  if (!settings.title.empty()) setTitle(settings.title);
  if (!settings.icon.empty()) setIcon(settings.icon);
  showState();
}

// The child's text wins over the stored title, so text set directly on the child is seen here.
std::string Button::title() const {
  auto child = getChild("title");
  return child ? child->text() : settings_.title;
}

void Button::setTitle(const std::string& title) {
  if (isDisposed()) return;
  settings_.title = title;
  if (auto child = getChild("title")) child->setText(title);
}

std::string Button::icon() const {
  auto child = getChild("icon");
  return child ? child->icon() : settings_.icon;
}

void Button::setIcon(const std::string& url) {
  if (isDisposed()) return;
  settings_.icon = url;
  if (auto child = getChild("icon")) child->setIcon(url);
}

void Button::setSelected(bool selected) {
  if (isDisposed() || settings_.mode == ButtonMode::Common) return;
  selected_ = selected;
  showState();
}

// Before setup() this only stores the state; the showState() at the end of setup() then shows it.
void Button::setGrayed(bool grayed) {
  Object::setGrayed(grayed);
  showState();
}

// Pages by state, the first one the item has wins.
void Button::showState() {
  if (!state_ || isDisposed()) return;
  // Grayed, selected and hovered gives selectedDisabled, selectedOver, down, up: an item with only
  // up and down pages shows down. When none exists the page stays as it is.
  std::vector<const char*> wanted;
  if (grayed()) wanted.push_back(selected_ ? "selectedDisabled" : "disabled");
  if (down_ || selected_) {
    if (over_ && selected_) wanted.push_back("selectedOver");
    wanted.push_back("down");
  } else if (over_) {
    wanted.push_back("over");
  }
  wanted.push_back("up");
  for (const char* page : wanted) {
    if (state_->pageIndex(page) >= 0) {
      state_->setSelectedPage(page);
      return;
    }
  }
}

void Button::handleTouchBegin(EventContext&) {
  down_ = true;
  showState();
}

void Button::handleTouchEnd(EventContext&) {
  down_ = false;
  showState();
}

void Button::handleRollOver(EventContext&) {
  over_ = true;
  showState();
}

void Button::handleRollOut(EventContext&) {
  over_ = false;
  showState();
}

void Button::handleClick(EventContext&) {
  // A second click clears a Check button but leaves a Radio one selected.
  if (settings_.mode == ButtonMode::Check) {
    selected_ = !selected_;
  } else if (settings_.mode == ButtonMode::Radio) {
    selected_ = true;
  }
  showState();
  if (!settings_.sound.empty() && engine::Engine::hasCurrent())
    engine::Engine::current().audio().playOneShot(settings_.sound);
  if (settings_.click && parent()) {
    if (auto c = parent()->getController(settings_.click->controller)) c->setSelectedPage(settings_.click->page);
  }
}

void Button::fireClick() {
  if (isDisposed()) return;
  // A listener may drop the last other reference to the button. Selection and pages change before
  // the dispatch, so listeners see the new state.
  auto keep = shared_from_this();
  EventContext context;
  context.type = events::kClick;
  handleClick(context);
  dispatchEvent(context);
}

}  // namespace ui
