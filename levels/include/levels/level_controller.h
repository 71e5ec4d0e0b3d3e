// LevelController: the engine component that runs every level scene: panels
// and arrows, the input blocker, interaction playback, the backpack with
// pick-up, drag, drop and return, the trash can, endings, pause and hints.
// It shares its object with the level's script, which hands it the view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "ui/component.h"
#include "ui/controller.h"
#include "ui/events.h"
#include "ui/format/basic_types.h"
#include "ui/loader.h"
#include "ui/object.h"
#include "ui/text_field.h"
#include "ui/transition.h"

namespace shell {
class GameController;
}

namespace UIVelmora {
class UI_UILevel;
}

namespace levels {

class LevelController : public engine::Component {
 public:
  enum SceneType : std::int32_t { onLeft = 0, onMiddle = 1, onRight = 2 };
  enum SceneChangeType : std::int32_t {
    MiddleToLeft = 0,
    LeftToMiddle = 1,
    MiddleToRight = 2,
    RightToMiddle = 3
  };

  // References to the script's view and its parts; the script disposes them.
  std::shared_ptr<ui::Component> m_UI_LevelCurrentView;
  std::shared_ptr<ui::Component> m_block;
  std::shared_ptr<UIVelmora::UI_UILevel> m_UI;
  std::shared_ptr<ui::Controller> m_sceneChange;
  std::shared_ptr<ui::Component> m_Content;
  std::function<void()> DisposeCurrentLevel;
  std::function<void()> onSceneChanged;
  std::int32_t whichScene = 1;
  bool isObj1AndObj2HaveEvent = false;
  std::vector<std::shared_ptr<ui::Object>> m_lastObjs;
  SceneType mSceneType = onMiddle;
  SceneChangeType mSceneChangeType = MiddleToLeft;
  bool bDragEndFlag = false;

  // Seconds from an interaction's start to the task that clears the flags.
  static constexpr float kPlaybackSeconds = 0.5f;
  // Seconds of every flight into the backpack.
  static constexpr float kFlightSeconds = 0.5f;
  // Seconds from an ending to its dialog.
  static constexpr float kEndingDialogDelay = 1.0f;
  static constexpr int kBackPackSize = 4;
  static constexpr int kStaminaCost = 5;

  void awake() override;
  void start() override;
  void onDestroy() override;

  // ---- attach, panels, input (level_controller.cpp)
  void binglevel(const std::shared_ptr<ui::Component>& view, const std::shared_ptr<ui::Component>& block,
                 const std::shared_ptr<UIVelmora::UI_UILevel>& hud,
                 const std::shared_ptr<ui::Controller>& sceneChange,
                 const std::shared_ptr<ui::Component>& content, std::function<void()> disposeCurrentLevel,
                 std::function<void()> sceneChanged, std::int32_t startPanel);
  void lockLevel();
  // Does nothing while an ending is in progress.
  void unlockLevel();
  void playStoryIndex();
  void playTransIndex(const std::shared_ptr<ui::Transition>& transition, bool needLock);
  void playTransIndexCallback(const std::shared_ptr<ui::Transition>& transition, bool needLock,
                              std::function<void()> completion);
  void onBtnLeftClicked(ui::EventContext& event);
  void onBtnRightClicked(ui::EventContext& event);
  void leftButtonVisiable(bool visible);
  void rightButtonVisiable(bool visible);

  // ---- backpack (level_backpack.cpp)
  void onClickedCanPickedUp(ui::EventContext& event);
  void createAReturnObj(ui::EventContext& event);

  // ---- trash can (level_trash.cpp)
  void onDropOnComTrash(const std::string& arg1, const std::string& arg2);

  // ---- endings, pause and hints (level_endings.cpp, level_dialogs.cpp)
  void GameWinCallback();
  void GameOverCallback();
  void onBtnPauseClicked(ui::EventContext& event);
  void onBtnQuestionClicked(ui::EventContext& event);
  void configQuestion();
  void clickTips(int index);

  // Whether an ending transition has started or an ending has been reported.
  bool endingInProgress() const { return ending_ != Ending::None; }
  // Whether a way out of the level has run.
  bool leaving() const { return leaving_; }

 private:
  enum class Ending { None, Playing, Reported };

  // A listener calling `handler` while this controller lives; holds no UI object.
  ui::Listener bind(void (LevelController::*handler)(ui::EventContext&));
  // Marks an interaction: the flag at once, the 0.5 s task that clears the
  // flag and the end guard and, with `unlockAfter`, hides the blocker.
  void startInteraction(bool unlockAfter);
  void pan(bool left);
  // False (and nothing happens) when `transition` is an ending's and an ending already began.
  bool admitTransition(const std::shared_ptr<ui::Transition>& transition);
  // False when an ending was reported already; otherwise marks it reported.
  bool admitEndingReport();

  // Makes the heads-up trash can a drop target handled by onDropOnComTrash (level_trash.cpp).
  void bindTrashCan();

  // Backpack helpers (level_backpack.cpp).
  // What a copy of an item is made of: its package item and the pages the
  // copied object shows, one per page selector in index order.
  struct CopyOf {
    std::string package;
    std::string item;
    std::vector<int> pages;
  };
  static CopyOf copyOf(const ui::Object& object);
  // The held item of ConstValueManager; its entry is disposed but keeps its pages.
  static CopyOf copyOfHeldItem();
  static std::shared_ptr<ui::Object> createCopy(const CopyOf& copy);
  // A hidden, draggable entry named `name` at the end of the backpack.
  std::shared_ptr<ui::Object> addEntry(const CopyOf& copy, const std::string& name);
  // An icon above everything on the root, its top-left corner (or with
  // `centred` its centre) at the root position `at`.
  std::shared_ptr<ui::Object> addIcon(const CopyOf& copy, ui::Point at, bool centred);
  // Flies `icon` to `entry`'s slot; on landing shows the entry, disposes the icon, runs `landed`.
  void flyToEntry(const std::shared_ptr<ui::Object>& icon, const std::shared_ptr<ui::Object>& entry,
                  std::function<void()> landed);
  // `scaleX`, `scaleY`: the entry's scale when it was added.
  void onEntryDragStart(ui::EventContext& event, float scaleX, float scaleY);
  void onAgentDragMove(ui::EventContext& event);
  void onAgentDragEnd(ui::EventContext& event);
  void attachAgentHandlers();
  // Flies `icon` home into a new entry named `name`; the landing clears the end guard.
  void returnHeldItem(const std::shared_ptr<ui::Object>& icon, const CopyOf& copy, const std::string& name);
  // The package of a copy: the class name up to its first ".".
  static std::string packageOf(const ui::Object& object);

  // Dialog helpers (level_dialogs.cpp).
  // Places `dialog` (root size, centred) and remembers it; `addToRoot` false leaves it off the root.
  void placeLevelDialog(const std::shared_ptr<ui::Component>& dialog, bool addToRoot);
  // A dialog the shell opened while this level stands goes with the level.
  void keepShellDialog(const std::shared_ptr<ui::Object>& dialog);
  // A click on `button` runs `action` while this controller lives.
  void onClick(const std::shared_ptr<ui::Object>& button, std::function<void()> action);
  // Runs the dispose action and closes the level's dialogs and icons; false
  // when a way out has run already.
  bool disposeForLeaving();
  // disposeForLeaving(), then the scene change `change`; once only.
  void leaveLevel(void (shell::GameController::*change)());
  void closeLevelObjects();
  // Closes `dialog`, then the way out to the main menu, which opens on this level's chapter.
  void backToMenu(const std::shared_ptr<ui::Object>& dialog);
  // Whether ChangeSceneToNextLevel would leave the level (not from level 40 on).
  bool nextStepLeaves() const;
  // `setTiLi(-5)` then the way out, or the stamina dialog when refused.
  void chargeAndLeave(const std::shared_ptr<ui::Object>& dialog, void (shell::GameController::*change)());

  // Endings helpers (level_endings.cpp).
  std::string achievementKey() const;
  void showEndingRecord(const std::string& key, const std::shared_ptr<ui::Loader>& picture,
                        const std::shared_ptr<ui::TextField>& caption);
  void showWinDialog(const std::shared_ptr<ui::Component>& dialog);
  void showLoseDialog(const std::shared_ptr<ui::Component>& dialog);

  Ending ending_ = Ending::None;
  bool leaving_ = false;
  // Interactions started so far, and the count when the current drag last moved.
  std::uint64_t interactions_ = 0;
  std::uint64_t interactionsAtDrag_ = 0;
  // Dialogs and icons this level put on the root; closed by every way out.
  std::vector<std::weak_ptr<ui::Object>> levelObjects_;
  std::weak_ptr<ui::Loader> agentWithHandlers_;
};

}  // namespace levels
