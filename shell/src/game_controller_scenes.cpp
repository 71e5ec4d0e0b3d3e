// GameController: the moves between the main menu and the levels.
#include <string>

#include "UIVelmora/UI_UIWhichDay.h"
#include "engine/engine.h"
#include "shell/delay.h"
#include "shell/game_controller.h"
#include "shell/screens/loading_tips.h"
#include "shell/screens/ui_interface.h"
#include "shell/sound_controller.h"

namespace shell {

namespace {

// Loads `scene` after `delay`, then removes `cover` from the root 0.05 s later.
void loadBehindCover(engine::Engine& engine, double delay, std::string scene,
                     const std::shared_ptr<ui::Component>& cover) {
  // The delays add up: with a delay of 2.0 the scene loads at 2 s and the cover goes at 2.05 s, so
  // it hides the change. The cover is held weakly and may be gone before then.
  engine::Sequence sequence;
  sequence.appendInterval(delay).appendCallback([scene = std::move(scene)] {
    engine::Engine::current().loadScene(scene);
  });
  sequence.appendInterval(0.05).appendCallback([weakCover = weakRef(cover)] { closeDialog(weakCover.lock()); });
  engine.playSequence(std::move(sequence));
}

}  // namespace

void GameController::dragReset() {
  if (onDragReset) onDragReset();
}

void GameController::ChangeSceneToMain() {
  auto loading = UIVelmora::UI_UILoadingWithBack::CreateInstance();
  placeDialog(loading);
  loadBehindCover(engine(), 1.0, "Main", loading);
  dragReset();
  if (loading) loading->Init();
}

void GameController::ChangeSceneToLevel(const std::string& levelIndex) {
  if (soundController::instance) soundController::instance->PlayBGM();
  auto card = UIVelmora::UI_UIWhichDay::CreateInstance();
  placeDialog(card);
  if (card) card->m_lblTitle->setText(levelIndex);
  // The current record changes now, about two seconds before the scene loads, so
  // getCurrentLevelIndex already reports the new level meanwhile. An index that is not in the
  // table leaves the previous record.
  for (const auto& record : mLevelScenesList) {
    if (record.Index == levelIndex) {
      mLevelScenes = record;
      break;
    }
  }
  if (card) card->m_lblLevelName->setText(mLevelScenes.Name);
  loadBehindCover(engine(), 2.0, getLevelScenesName(levelIndex), card);
  dragReset();
}

void GameController::ChangeSceneToNextLevel() {
  const int current = getCurrentLevelIndex();
  // Level 20 ends the first chapter, so the way on leads to the main menu and a notice instead of
  // level 21.
  if (current == 20) {
    isFromStoryList = false;
    ChangeSceneToMain();
    // Shown once the main menu stands, so that neither the loading screen nor
    // the menu covers it.
    callLater(kComingSoonDelay, [] {
      // The controller is looked up again because this runs after a delay, when it may no longer
      // exist.
      if (inst) inst->showMessage("notice", "Chapter2IsComingSoon");
    });
  } else if (const std::optional<int> next = nextLevel()) {
    ChangeSceneToLevel(std::to_string(*next));
  }
}

// The rule shared by the scene change and the skip hint: 7 gives 8, while 20 and 40 give nothing.
std::optional<int> GameController::nextLevel() const {
  const int current = getCurrentLevelIndex();
  if (current == 20 || current > 39) return std::nullopt;
  return current + 1;
}

void GameController::ChangeSceneToReplayLevel() { ChangeSceneToLevel(std::to_string(getCurrentLevelIndex())); }

void GameController::ChangeSceneToHelp() {
  engine().loadScene("Help");
  dragReset();
}

void GameController::ChangeSceneToStory(int) {}

void GameController::ChangeSceneToEnd() {}

}  // namespace shell
