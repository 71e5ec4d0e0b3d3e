// The comic scene: manhuaController counts down and leaves the scene, to a
// level or to the main menu; ManhuaScene is the scene's own binding that shows
// the comic of the UI package, binds the skip button, starts the countdown and
// calls the five sound triggers at the labelled moments of the animation.
#pragma once

#include <memory>
#include <string>

#include "engine/game_object.h"

namespace ui {
class Button;
class Component;
class Object;
class TextField;
}  // namespace ui

namespace shell {

class manhuaController : public engine::Component {
 public:
  int willGoToLevel = 0;  // level the skip goes on to; 0: the main menu
  int waitTime = 0;       // countdown start in seconds; counted down in place
  std::shared_ptr<ui::TextField> timeBoard;
  std::shared_ptr<ui::Object> canvas;  // hidden by the skip
  bool musicend = false;
  std::shared_ptr<ui::Button> btnSkip;
  std::shared_ptr<ui::Object> spineOBJ;  // the comic's animation; hidden by the skip

  // The countdown: a timed routine of this object, one step a second.
  void startTime();
  // Hides the comic and changes the scene; a second call does nothing.
  void callback_skip();

 private:
  friend class ManhuaScene;
  void countdownStep();
  void tiaoqi();
  void ufo();
  void luan();
  void paizhao();
  void niaojiao();

  bool isBreak = false;
};

class ManhuaScene : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Manhua";
  static constexpr const char* kComicItem = "ComicStory";
  static constexpr const char* kAnimation = "play";

  // Builds the comic on the root and hands its parts to the sibling manhuaController.
  void awake() override;
  // Plays the animation, schedules its events and starts the countdown.
  void start() override;
  // Takes the comic off the root and disposes it.
  void onDestroy() override;

  // The comic on the root; null when the package lacks it.
  const std::shared_ptr<ui::Component>& view() const { return view_; }
  // Runs the sound trigger of an animation event while the animation is
  // active; false for a name that is no trigger.
  bool animationEvent(const std::string& name);

 private:
  std::shared_ptr<ui::Component> view_;
};

}  // namespace shell
