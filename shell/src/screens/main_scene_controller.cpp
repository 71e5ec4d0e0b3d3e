/*
 * Runs the main menu: binds the UI package, builds the menu, fills two level lists and opens the
 * dialogs behind its buttons. Level buttons take their state from DataController, and a tap passes
 * several checks before stamina is spent and GameController changes the scene. Delayed work holds
 * the menu and screens weakly, since they may close first. awake must finish before start, which
 * creates the first bound component.
 */
#include "shell/screens/main_scene_controller.h"

#include "UIVelmora/UIVelmoraBinder.h"
#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_RedPointTip.h"
#include "UIVelmora/UI_UIAbout.h"
#include "UIVelmora/UI_UIMain.h"
#include "UIVelmora/UI_btnLevelInGList.h"
#include "engine/engine.h"
#include "shell/data_controller.h"
#include "shell/delay.h"
#include "shell/game_controller.h"
#include "shell/host_bridges.h"
#include "shell/log.h"
#include "shell/new_marks.h"
#include "shell/prefs.h"
#include "shell/screens/achievement_screen.h"
#include "shell/screens/settings_screen.h"
#include "shell/screens/story_list.h"
#include "shell/screens/tili_panel.h"
#include "shell/screens/ui_interface.h"
#include "shell/sound_controller.h"
#include "ui/packages.h"

namespace shell {

namespace {

using UIVelmora::UI_btnLevelInGList;

// Pages of the m_c1 controller on a level button. itemLevelClicked decides by the page shown, so
// these also tell whether a tap is accepted.
constexpr int kPagePlayable = 0;
constexpr int kPageChosen = 1;
constexpr int kPageLocked = 4;

// Every level button of a list with the level number it stands for.
template <class Visit>
void forEachLevelButton(const std::shared_ptr<ui::List>& list, int firstLevel, Visit visit) {
  for (int i = 0; i < list->numItems(); ++i) {
    if (auto button = std::dynamic_pointer_cast<UI_btnLevelInGList>(list->itemAt(i))) visit(*button, firstLevel + i);
  }
}

}  // namespace

// Turns a member function into a listener. `this` is captured raw, so the token must be tested
// before the handler is called; a click that arrives after the controller is gone is dropped.
ui::Listener MainSceneController::bind(void (MainSceneController::*handler)(ui::EventContext&)) {
  // The menu may outlive its scene object on the root for a moment.
  return [this, alive = aliveToken(), handler](ui::EventContext& event) {
    if (!alive.expired()) (this->*handler)(event);
  };
}

// Tells whether the menu is present and still open for input. The loading tips ask this before
// opening the new-day reward, so that it does not appear while a level is about to start.
bool MainSceneController::menuStands() {
  engine::GameObject* object = engine::Engine::current().findObject(kObjectName);
  auto* controller = object ? object->getComponent<MainSceneController>() : nullptr;
  if (!controller || !controller->m_UI_UIMain) return false;
  const UIVelmora::UI_UIMain& menu = *controller->m_UI_UIMain;
  // A level tap makes the menu take no touches until it is removed.
  return !menu.isDisposed() && menu.onRoot() && menu.touchable();
}

void MainSceneController::awake() {
  ui::Packages::requirePackage("UIVelmora");
  // Ties the generated classes to the package's components, so that CreateInstance in start can
  // return the typed menu.
  UIVelmora::UIVelmoraBinder::BindAll();
}

void MainSceneController::start() {
  m_UI_UIMain = UIVelmora::UI_UIMain::CreateInstance();
  m_UI_UIMain->ShowUI();
  if (soundController::instance) soundController::instance->PlayBGM();
  // The story button stays disabled until the saved flag is exactly 1.
  m_UI_UIMain->m_btnStory->setEnabled(Prefs::IsStory02Played);

  m_UI_UIMain->m_btnSetting->onClick(bind(&MainSceneController::OnBtnSettingCallback));
  m_UI_UIMain->m_btnStory->onClick(bind(&MainSceneController::OnBtnStoryCallback));
  m_UI_UIMain->m_btnAbout->onClick(bind(&MainSceneController::OnBtnAboutCallback));
  m_UI_UIMain->m_btnHowToPlay->onClick(bind(&MainSceneController::OnBtnHowToPlayCallback));
  m_UI_UIMain->m_btnStart->onClick(bind(&MainSceneController::OnBtnStartCallback));
  m_UI_UIMain->m_btnAchieve->onClick(bind(&MainSceneController::OnBtnAchieveCallback));
  m_UI_UIMain->m_btnStartChapter1->onClick(bind(&MainSceneController::OnClickedChapter));
  m_UI_UIMain->m_btnStartChapter2->onClick(bind(&MainSceneController::OnClickedChapter2));

  initLevelItems();
  // Runs after initLevelItems and decides the final page of the buttons.
  itemStateUpdate();
  updateRedPoint();
  ui::checkedCast<UIVelmora::UI_TiliPanel>(m_UI_UIMain->m_n108)->Init();
  if (adController::instance) {
    adController::instance->request_banner();
    adController::instance->request_loadAd();
  }

  DataController& data = *DataController::inst;
  // A one-time request to reopen the level lists after coming back from a level. It is cleared
  // first, so the next start shows the plain menu. Level 20 reopens the first chapter and level 21
  // the second.
  if (data.isBack) {
    data.isBack = false;
    m_UI_UIMain->m_c1->setSelectedIndex(2);
    // The chapter handlers ignore their event, so an empty one is enough.
    ui::EventContext none;
    if (GameController::inst->getCurrentLevelIndex() < 21) {
      OnClickedChapter(none);
    } else {
      OnClickedChapter2(none);
    }
  }
}

void MainSceneController::initLevelItems() {
  DataController& data = *DataController::inst;
  // A button's number follows from its position: the first list counts from 1 and the second from
  // 21, so the third button of the second list is level 23. itemLevelClicked reads the number back
  // from m_txtLevelNum.
  auto setUp = [&data](UI_btnLevelInGList& button, int level) {
    button.m_txtLevelNum->setText(std::to_string(level));
    button.m_txtLevelNum2->setText(std::to_string(level));
    button.m_c1->setSelectedIndex(data.getLevelState(level));
  };
  forEachLevelButton(m_UI_UIMain->m_glistLevels, 1, setUp);
  m_UI_UIMain->m_glistLevels->onClickItem(bind(&MainSceneController::itemLevelClicked));
  forEachLevelButton(m_UI_UIMain->m_glistLevels2, 21, setUp);
  m_UI_UIMain->m_glistLevels2->onClickItem(bind(&MainSceneController::itemLevelClicked));
}

void MainSceneController::itemStateUpdate() {
  DataController& data = *DataController::inst;
  auto update = [&data](UI_btnLevelInGList& button, int level) {
    // Any state other than 0 is playable. This also takes a button off the chosen page.
    button.m_c1->setSelectedIndex(data.getLevelState(level) != 0 ? kPagePlayable : kPageLocked);
  };
  forEachLevelButton(m_UI_UIMain->m_glistLevels, 1, update);
  forEachLevelButton(m_UI_UIMain->m_glistLevels2, 21, update);
}

// A plain dot: its number is hidden, unlike the badges on the achievement screen. Called at start
// and on return from that screen, where marks may have been cleared.
void MainSceneController::updateRedPoint() {
  const NewMarkCounts marks = countNewMarks();
  auto& dot = m_UI_UIMain->m_RedPointTip;
  if (marks.cleared == 0 && marks.failed == 0) {
    dot->setVisible(false);
  } else {
    dot->setVisible(true);
    dot->m_lblNum->setVisible(false);
  }
}

// The checks run from cheapest to costly: a locked or already chosen button is ignored, level 21
// only gives a notice, and stamina is touched last, so a refused tap costs nothing.
void MainSceneController::itemLevelClicked(ui::EventContext& event) {
  auto button = std::dynamic_pointer_cast<UI_btnLevelInGList>(event.dataObject());
  if (!button) return;
  const std::string number = button->m_txtLevelNum->text();
  Log::Info(number);
  if (button->m_c1->selectedIndex() != kPagePlayable) return;
  if (number == "21") {
    GameController::inst->showMessage("notice", "Chapter2IsComingSoon");
    return;
  }
  // Asks for 5 points to be taken; false means the level is not entered and the player is told
  // why.
  if (!DataController::inst->setTiLi(-5)) {
    GameController::inst->ShowTiLINotEnough();
    return;
  }
  // Must come before the chosen page is set, because it resets the pages of all level buttons.
  itemStateUpdate();
  button->m_c1->setSelectedIndex(kPageChosen);
  // Stops a second tap from paying again during the delay below, and makes menuStands return false
  // from now on.
  m_UI_UIMain->setTouchable(false);
  // The number is copied and the menu held weakly, so nothing here depends on this controller
  // still existing. The level change is requested before the menu is closed.
  callLater(0.5, [number, menu = weakRef(m_UI_UIMain)] {
    GameController::inst->ChangeSceneToLevel(number);
    closeDialog(menu.lock());
  });
}

void MainSceneController::OnBtnSettingCallback(ui::EventContext&) {
  m_UI_UISeting = UIVelmora::UI_UISeting::CreateInstance();
  m_UI_UISeting->ShowUI();
  m_UI_UISeting->Init();
  closeOnClick(m_UI_UISeting->m_btnClose, m_UI_UISeting);
}

void MainSceneController::OnBtnStoryCallback(ui::EventContext&) {
  m_UI_UIStorys = UIVelmora::UI_UIStorys::CreateInstance();
  placeDialog(m_UI_UIStorys);
  m_UI_UIStorys->setName("UI_UIStorys");
  m_UI_UIStorys->Init();
  closeOnClick(m_UI_UIStorys->m_btnClose, m_UI_UIStorys);
}

void MainSceneController::OnBtnAboutCallback(ui::EventContext&) {
  m_UI_UIAbout = UIVelmora::UI_UIAbout::CreateInstance();
  m_UI_UIAbout->ShowUI();
  closeOnClick(m_UI_UIAbout->m_btnNo, m_UI_UIAbout);
}

void MainSceneController::OnBtnHowToPlayCallback(ui::EventContext&) {}

void MainSceneController::OnBtnStartCallback(ui::EventContext&) {
  if (umengController::instance) umengController::instance->UmengEvent("ksbsai");
}

void MainSceneController::OnBtnAchieveCallback(ui::EventContext&) {
  if (umengController::instance) umengController::instance->UmengEvent("chengjiu");
  m_UI_UIAchievement = UIVelmora::UI_UIAchievement::CreateInstance();
  m_UI_UIAchievement->ShowUI();
  m_UI_UIAchievement->setName("UI_UIAchievement");
  m_UI_UIAchievement->m_btnReturn->onClick(bind(&MainSceneController::OnBtnReturnCallback));
  // Filling the lists is put off briefly so the screen can appear first with m_loading2, which
  // Init hides. If the screen is closed before that, the weak reference comes back empty and
  // nothing is filled.
  startRoutine(0.016, [screen = weakRef(m_UI_UIAchievement)] {
    if (auto shown = screen.lock()) shown->Init();
  });
}

// Both lists are filled at start, so changing chapter only swaps which one is visible.
void MainSceneController::OnClickedChapter(ui::EventContext&) {
  m_UI_UIMain->m_glistLevels->setVisible(true);
  m_UI_UIMain->m_glistLevels2->setVisible(false);
}

void MainSceneController::OnClickedChapter2(ui::EventContext&) {
  m_UI_UIMain->m_glistLevels2->setVisible(true);
  m_UI_UIMain->m_glistLevels->setVisible(false);
}

void MainSceneController::OnBtnReturnCallback(ui::EventContext&) {
  // Opening a detail on that screen may have cleared the last new mark, so the dot is worked out
  // again.
  updateRedPoint();
  closeDialog(m_UI_UIAchievement);
}

}  // namespace shell
