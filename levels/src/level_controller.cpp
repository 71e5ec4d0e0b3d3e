// LevelController: creation, attach and start steps, panning, the input lock
// and the interaction playback.
#include "levels/level_controller.h"

#include "UIVelmora/UIVelmoraBinder.h"
#include "UIVelmora/UI_UILevel.h"
#include "levels/drag_and_drop_manager.h"
#include "shell/game_controller.h"
#include "shell/host_bridges.h"
#include "shell/screens/tili_panel.h"
#include "shell/screens/ui_interface.h"
#include "shell/timer.h"
#include "ui/packages.h"
#include "ui/root.h"

namespace levels {

using shell::adController;
using shell::GameController;
using shell::Timer;
using shell::umengController;

void LevelController::awake() {
  ui::Packages::requirePackage("UIVelmora");
  UIVelmora::UIVelmoraBinder::BindAll();
  // The hook is static and can outlive this controller, so the token is checked before the
  // controller is touched. Through it, dialogs the shell opens are closed together with the level.
  GameController::onDialogShown = [alive = aliveToken(), this](const std::shared_ptr<ui::Object>& dialog) {
    if (!alive.expired()) keepShellDialog(dialog);
  };
}

// Stores what the level script hands over. It has to run before start(), which does nothing
// without a view, a heads-up display and a scene selector. startPanel is 0 for left, 1 for middle
// and 2 for right.
void LevelController::binglevel(const std::shared_ptr<ui::Component>& view,
                                const std::shared_ptr<ui::Component>& block,
                                const std::shared_ptr<UIVelmora::UI_UILevel>& hud,
                                const std::shared_ptr<ui::Controller>& sceneChange,
                                const std::shared_ptr<ui::Component>& content,
                                std::function<void()> disposeCurrentLevel, std::function<void()> sceneChanged,
                                std::int32_t startPanel) {
  m_UI_LevelCurrentView = view;
  m_block = block;
  m_UI = hud;
  m_sceneChange = sceneChange;
  m_Content = content;
  DisposeCurrentLevel = std::move(disposeCurrentLevel);
  onSceneChanged = std::move(sceneChanged);
  whichScene = startPanel;
  if (!m_UI) return;
  ui::Root& root = ui::Root::instance();
  m_UI->setSize(root.width(), root.height());
  m_UI->setX((root.width() - m_UI->width()) * 0.5f);
}

void LevelController::start() {
  if (!m_UI_LevelCurrentView || !m_UI || !m_sceneChange) return;
  ui::Root::instance().addChild(m_UI_LevelCurrentView);
  m_UI->m_BtnLeft->onClick(bind(&LevelController::onBtnLeftClicked));
  m_UI->m_BtnRight->onClick(bind(&LevelController::onBtnRightClicked));
  m_UI->m_BtnPause->onClick(bind(&LevelController::onBtnPauseClicked));
  m_UI->m_BtnQuestion->onClick(bind(&LevelController::onBtnQuestionClicked));

  // Gear tweens are switched off so that the first panel appears at once and does not slide in.
  // The setting is shared by all controllers, so the previous value is put back, not simply true.
  const bool tweens = ui::Controller::gearTweensEnabled();
  ui::Controller::setGearTweensEnabled(false);
  m_sceneChange->setSelectedIndex(whichScene);
  ui::Controller::setGearTweensEnabled(tweens);
  // Middle is assumed and then corrected for the outer panels, which lose the arrow that would
  // lead past the edge.
  mSceneType = onMiddle;
  if (whichScene == 0) {
    leftButtonVisiable(false);
    mSceneType = onLeft;
  } else if (whichScene == 2) {
    rightButtonVisiable(false);
    mSceneType = onRight;
  }
  unlockLevel();
  bindTrashCan();
  ui::checkedCast<UIVelmora::UI_TiliPanel>(m_UI->m_n17)->Init();
  const std::string level =
      std::to_string(GameController::inst ? GameController::inst->getCurrentLevelIndex() : 0);
  if (umengController::instance) umengController::instance->StartLevel(level);
  if (adController::instance) adController::instance->request_loadAd();
}

void LevelController::onDestroy() {
  // Whatever a way out did not close (the engine going away) goes with the scene.
  closeLevelObjects();
  // The agent's listeners belong to this controller. Dropping the agent with it lets the next
  // level attach its own handlers to a new one.
  DragAndDropManager::reset();
}

// Wraps a member handler so that an event arriving after this component is gone is ignored.
ui::Listener LevelController::bind(void (LevelController::*handler)(ui::EventContext&)) {
  return [alive = aliveToken(), this, handler](ui::EventContext& event) {
    if (!alive.expired()) (this->*handler)(event);
  };
}

// ---- panning

namespace {

struct Pan {
  LevelController::SceneType from;
  bool left;
  LevelController::SceneType to;
  LevelController::SceneChangeType change;
  bool leftArrow, rightArrow;
};

// One row per permitted move. From the middle, the right arrow matches the last row: the right
// panel is shown and the right arrow disappears. Left from the left panel has no row, so pan()
// changes nothing. The target value is also used as the page index, so the SceneType values must
// number like the pages.
constexpr Pan kPans[] = {
    {LevelController::onRight, true, LevelController::onMiddle, LevelController::RightToMiddle, true, true},
    {LevelController::onMiddle, true, LevelController::onLeft, LevelController::MiddleToLeft, false, true},
    {LevelController::onLeft, false, LevelController::onMiddle, LevelController::LeftToMiddle, true, true},
    {LevelController::onMiddle, false, LevelController::onRight, LevelController::MiddleToRight, true, false},
};

}  // namespace

void LevelController::onBtnLeftClicked(ui::EventContext&) { pan(true); }

void LevelController::onBtnRightClicked(ui::EventContext&) { pan(false); }

void LevelController::pan(bool left) {
  for (const Pan& step : kPans) {
    if (step.from != mSceneType || step.left != left) continue;
    m_sceneChange->setSelectedIndex(step.to);
    mSceneType = step.to;
    mSceneChangeType = step.change;
    // Runs once the new panel is set but before the arrows are, so an arrow shown or hidden by the
    // script here is overwritten by the row's values.
    if (onSceneChanged) onSceneChanged();
    leftButtonVisiable(step.leftArrow);
    rightButtonVisiable(step.rightArrow);
    return;
  }
}

void LevelController::leftButtonVisiable(bool visible) {
  if (m_UI) m_UI->m_BtnLeft->setVisible(visible);
}

void LevelController::rightButtonVisiable(bool visible) {
  if (m_UI) m_UI->m_BtnRight->setVisible(visible);
}

// ---- input lock and playback

void LevelController::lockLevel() {
  if (m_block) m_block->setVisible(true);
}

void LevelController::unlockLevel() {
  // Once an ending is in progress the block stays up, so a playback timer that runs out late
  // cannot free the input under it.
  if (m_block && !endingInProgress()) m_block->setVisible(false);
}

// Decides whether a transition may play, and claims the level's ending when it is one. "gameWin"
// and names starting with "gameOver", such as "gameOver2", are endings; the first one is admitted
// and later ones are refused, so a level cannot be both won and lost. Ordinary transitions pass,
// null does not.
bool LevelController::admitTransition(const std::shared_ptr<ui::Transition>& transition) {
  if (!transition) return false;
  const std::string& name = transition->name();
  const bool isEnding = name == "gameWin" || name.rfind("gameOver", 0) == 0;
  if (!isEnding) return true;
  if (ending_ != Ending::None) return false;
  ending_ = Ending::Playing;
  return true;
}

// Accepts a single report per level, whichever callback comes first. An ending without a
// transition of its own can report too, as the state need not be Playing.
bool LevelController::admitEndingReport() {
  if (ending_ == Ending::Reported) return false;
  ending_ = Ending::Reported;
  return true;
}

// Marks that something in the level reacted. The raised count lets onAgentDragEnd see that a drop
// had an effect; after kPlaybackSeconds the flags fall and, if asked, the input is freed.
void LevelController::startInteraction(bool unlockAfter) {
  isObj1AndObj2HaveEvent = true;
  ++interactions_;
  Timer::Schedule(this, kPlaybackSeconds, [this, unlockAfter] {
    isObj1AndObj2HaveEvent = false;
    bDragEndFlag = false;
    if (unlockAfter) unlockLevel();
  });
}

// For reactions without a transition: the item counts as used, and the input is not locked.
void LevelController::playStoryIndex() { startInteraction(false); }

void LevelController::playTransIndex(const std::shared_ptr<ui::Transition>& transition, bool needLock) {
  playTransIndexCallback(transition, needLock, {});
}

// The input is locked in both cases. With needLock it stays locked until someone calls
// unlockLevel(); without it the timer frees it, even if the transition is still running. When the
// transition is refused, nothing is locked and the completion does not run.
void LevelController::playTransIndexCallback(const std::shared_ptr<ui::Transition>& transition, bool needLock,
                                             std::function<void()> completion) {
  if (!admitTransition(transition)) return;
  startInteraction(!needLock);
  lockLevel();
  transition->play(1, 0, guarded(std::move(completion)));
}

}  // namespace levels
