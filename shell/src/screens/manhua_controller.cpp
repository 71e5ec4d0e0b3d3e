/*
 * Runs a comic scene that ends by countdown or by the skip button, both of which go through
 * callback_skip(). ManhuaScene::awake builds the view and hands its parts to the manhuaController
 * component; start then shows the time, plays the timeline and schedules a routine for each
 * labelled item. It relies on awake having stored those parts. isBreak is the latch between the
 * two ways out: once it is set, the countdown neither continues nor arms again.
 */
#include "shell/screens/manhua_controller.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/game_controller.h"
#include "shell/screens/ui_interface.h"
#include "shell/sound_controller.h"
#include "ui/ui.h"

namespace shell {

// ---- manhuaController

void manhuaController::startTime() {
  // One routine is one step, and countdownStep() arms the next. From waitTime 3 the board shows 2,
  // 1, 0 and the scene leaves at 0. A negative waitTime arms nothing, so the countdown never ends
  // the scene.
  if (waitTime >= 0 && !isBreak) startRoutine(1, [this] { countdownStep(); });
}

void manhuaController::countdownStep() {
  // A step armed before the skip button was pressed can still arrive here.
  if (isBreak) return;
  --waitTime;
  if (timeBoard) timeBoard->setText(std::to_string(waitTime));
  if (waitTime <= 0) {
    callback_skip();
    return;
  }
  startTime();
}

void manhuaController::callback_skip() {
  // Leaving twice would start two scene changes.
  if (isBreak) return;
  // Hiding this also silences the timeline's remaining sounds, because animationEvent() checks its
  // visibility.
  if (spineOBJ) spineOBJ->setVisible(false);
  if (canvas) canvas->setVisible(false);
  isBreak = true;
  GameController* game = GameController::inst;
  if (!game) return;
  // A comic opened from the story list returns to the main menu whatever willGoToLevel holds;
  // otherwise 0 means no level follows, and 7 is looked up as "7".
  if (!game->isFromStoryList && willGoToLevel != 0) {
    const std::string level = std::to_string(willGoToLevel);
    if (!game->getLevelScenesName(level).empty()) {
      game->ChangeSceneToLevel(level);
      return;
    }
    // A level the table lacks would leave the scene empty and unchanged.
    engine::logWarning("manhuaController: no level " + level + "; going to the main menu");
  }
  game->ChangeSceneToMain();
}

namespace {

void playNew(const char* clip) {
  if (soundController::instance) soundController::instance->PlayingSoundNew(clip);
}

}  // namespace

void manhuaController::tiaoqi() { playNew("tiaoqi"); }
// The clip's name differs from the event's: label "ufo" plays "ufox".
void manhuaController::ufo() { playNew("ufox"); }
void manhuaController::luan() { playNew("luan"); }
void manhuaController::paizhao() { playNew("paizhao"); }
void manhuaController::niaojiao() { playNew("niaojiao"); }

// ---- ManhuaScene

void ManhuaScene::awake() {
  // The entry scene has added the package and registered its classes.
  view_ = std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("UIVelmora", kComicItem));
  auto* comic = getComponent<manhuaController>();
  if (!view_ || !comic) return;
  view_->ShowUI();
  comic->spineOBJ = view_->getChild("spine");
  comic->canvas = view_->getChild("canvas");
  if (auto canvas = std::dynamic_pointer_cast<ui::Component>(comic->canvas)) {
    comic->timeBoard = std::dynamic_pointer_cast<ui::TextField>(canvas->getChild("timeBoard"));
    comic->btnSkip = std::dynamic_pointer_cast<ui::Button>(canvas->getChild("btnSkip"));
  }
  if (comic->btnSkip) {
    // The lambda holds a raw pointer, so it checks the scene's token before touching it.
    comic->btnSkip->onClick([comic, alive = aliveToken()](ui::EventContext&) {
      if (!alive.expired()) comic->callback_skip();
    });
  }
}

void ManhuaScene::start() {
  auto* comic = getComponent<manhuaController>();
  if (!comic) return;
  if (comic->timeBoard) comic->timeBoard->setText(std::to_string(comic->waitTime));
  if (auto spine = std::dynamic_pointer_cast<ui::Component>(comic->spineOBJ)) {
    if (auto animation = spine->getTransition(kAnimation)) {
      animation->play();
      // Labelled items of the timeline are the animation's events.
      for (const ui::TransitionItemData& item : animation->data().items) {
        if (item.label.empty()) continue;
        // The label is copied because the routine runs after this loop has ended.
        startRoutine(item.time, [this, label = item.label] { animationEvent(label); });
      }
    }
  }
  // Without its pictures the scene still counts down and leaves.
  comic->startTime();
}

bool ManhuaScene::animationEvent(const std::string& name) {
  struct Trigger {
    const char* name;
    void (manhuaController::*call)();
  };
  static constexpr Trigger kTriggers[] = {
      {"tiaoqi", &manhuaController::tiaoqi},     {"ufo", &manhuaController::ufo},
      {"luan", &manhuaController::luan},         {"paizhao", &manhuaController::paizhao},
      {"niaojiao", &manhuaController::niaojiao},
  };
  for (const Trigger& trigger : kTriggers) {
    if (name != trigger.name) continue;
    auto* comic = getComponent<manhuaController>();
    // A deactivated animation sends no more events.
    if (comic && comic->spineOBJ && comic->spineOBJ->visible()) (comic->*trigger.call)();
    // True means the name is known, even if the hidden animation kept its sound from playing.
    return true;
  }
  return false;
}

void ManhuaScene::onDestroy() {
  closeDialog(view_);
  view_.reset();
}

}  // namespace shell
