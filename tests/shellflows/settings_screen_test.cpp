// The settings screen: the music volume slider and the privacy popup.
#include "shell/screens/settings_screen.h"

#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_Slider1.h"
#include "UIVelmora/UI_UIYinSi.h"
#include "engine/audio.h"
#include "shell/sound_controller.h"
#include "shell_session.h"

using shell::soundController;

namespace {

using UIVelmora::UI_UISeting;

// Opens the settings screen by a tap in the menu and checks the music slider and the privacy
// popup. slide() sets a value from 0 to 100 and sends the changed event, which carries it to the
// music as a volume from 0 to 1. Closing disposes the screen, so one opened later has to take its
// slider position from what was kept outside it.
class SettingsScreen : public ShellSession {
 protected:
  std::shared_ptr<UI_UISeting> open() {
    run("tap **/btnSetting");
    auto screen = findAs<UI_UISeting>("#UISeting");
    // A method that returns a value cannot use ASSERT, so a failure is only recorded here and the
    // callers check for null themselves.
    EXPECT_NE(screen, nullptr);
    return screen;
  }
  float volume() { return soundController::instance->bgmSound->volume(); }
  // The slider changed as by the player.
  static void slide(UI_UISeting& screen, float value) {
    // The value is set before the event is sent, because the listener has to find the new value.
    screen.m_sliderYinLiang->setValue(value);
    screen.m_sliderYinLiang->dispatchEvent(ui::events::kChanged);
  }
};

TEST_F(SettingsScreen, SliderSetsTheMusicVolumeAndShowsItAgain) {
  startInMenu();
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FLOAT_EQ(screen->m_sliderYinLiang->value(), 100);
  forget();
  slide(*screen, 50);
  EXPECT_FLOAT_EQ(volume(), 0.5f);
  // The log line carries the slider's value and the music line the volume, 50 / 100 = 0.5.
  EXPECT_EQ(texts(), (std::vector<std::string>{"log: 50", "music: volume 0.5"}));
  run("tap #UISeting/btnClose");
  EXPECT_TRUE(screen->isDisposed());
  auto again = open();
  ASSERT_NE(again, nullptr);
  EXPECT_FLOAT_EQ(again->m_sliderYinLiang->value(), 50);
}

TEST_F(SettingsScreen, SliderValuesMapOntoVolumes) {
  const std::pair<float, float> cases[] = {{0, 0}, {1, 0.01f}, {25, 0.25f}, {99, 0.99f}, {100, 1}};
  startInMenu();
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    slide(*screen, value);
    EXPECT_FLOAT_EQ(volume(), expected);
  }
}

TEST_F(SettingsScreen, DraggingTheGripToTheLeftSilencesTheMusic) {
  startInMenu();
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  // Unlike slide(), this goes through the pointer, so the grip has to work out the value and send
  // the event itself.
  run("drag #UISeting/sliderYinLiang/grip #UISeting/n71");
  EXPECT_FLOAT_EQ(screen->m_sliderYinLiang->value(), 0);
  EXPECT_FLOAT_EQ(volume(), 0);
  // The line break keeps a line such as "log: 0.5" from matching.
  EXPECT_TRUE(printed("log: 0\n"));
}

TEST_F(SettingsScreen, PrivacyPopupOpensOncePerTapAndCloses) {
  startInMenu();
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  screen->Init();  // a second Init binds nothing twice
  run("tap #UISeting/btnYinsi");
  int popups = 0;
  std::shared_ptr<UIVelmora::UI_UIYinSi> popup;
  // Counts the popups among the root's children, because a search by name would not reveal a
  // second one from a doubled listener.
  for (const auto& child : ui::Root::instance().children()) {
    if (auto p = std::dynamic_pointer_cast<UIVelmora::UI_UIYinSi>(child)) {
      ++popups;
      popup = p;
    }
  }
  ASSERT_EQ(popups, 1);
  ui::Root& root = ui::Root::instance();
  EXPECT_FLOAT_EQ(popup->width(), root.width());
  EXPECT_FLOAT_EQ(popup->height(), root.height());
  EXPECT_FLOAT_EQ(popup->x(), 0);
  run("tap #UIYinSi/btnClose");
  EXPECT_TRUE(popup->isDisposed());
  EXPECT_FALSE(screen->isDisposed());
}

}  // namespace
