// MainSceneController: the main menu of the scene "Main": both chapters' level
// buttons, the stamina panel, the red dot and the screens the menu opens.
#pragma once

#include <memory>

#include "engine/game_object.h"
#include "ui/events.h"

namespace UIVelmora {
class UI_UIMain;
class UI_UIAchievement;
class UI_UISeting;
class UI_UIStorys;
class UI_UIAbout;
class UI_btnLevelInGList;
}  // namespace UIVelmora

namespace ui {
class List;
}

namespace shell {

class MainSceneController : public engine::Component {
 public:
  static constexpr const char* kObjectName = "MainSceneController";

  void awake() override;
  void start() override;

  // True while the scene "Main" shows its menu and no level tap is leaving it.
  static bool menuStands();

 private:
  void initLevelItems();
  void itemStateUpdate();
  void updateRedPoint();
  void itemLevelClicked(ui::EventContext& event);
  void OnBtnSettingCallback(ui::EventContext& event);
  void OnBtnStoryCallback(ui::EventContext& event);
  void OnBtnAboutCallback(ui::EventContext& event);
  void OnBtnHowToPlayCallback(ui::EventContext& event);
  void OnBtnStartCallback(ui::EventContext& event);
  void OnBtnAchieveCallback(ui::EventContext& event);
  void OnClickedChapter(ui::EventContext& event);
  void OnClickedChapter2(ui::EventContext& event);
  void OnBtnReturnCallback(ui::EventContext& event);

  // Calls `handler` on this controller for events of a UI object; the
  // listener holds no reference to the object.
  ui::Listener bind(void (MainSceneController::*handler)(ui::EventContext&));

  std::shared_ptr<UIVelmora::UI_UIMain> m_UI_UIMain;
  std::shared_ptr<UIVelmora::UI_UIAchievement> m_UI_UIAchievement;
  std::shared_ptr<UIVelmora::UI_UISeting> m_UI_UISeting;
  std::shared_ptr<UIVelmora::UI_UIStorys> m_UI_UIStorys;
  std::shared_ptr<UIVelmora::UI_UIAbout> m_UI_UIAbout;
};

}  // namespace shell
