// The settings screen: music volume slider and the privacy popup.
#include "shell/screens/settings_screen.h"

#include <charconv>

#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_Slider1.h"
#include "UIVelmora/UI_UIYinSi.h"
#include "engine/audio.h"
#include "shell/log.h"
#include "shell/screens/ui_interface.h"
#include "shell/sound_controller.h"
#include "ui/class_binding.h"

namespace UIVelmora {

using shell::closeOnClick;
using shell::Log;
using shell::placeDialog;
using shell::soundController;

namespace {

constexpr const char* kListenerKey = "UI_UISeting";

// Null without a sound controller or before it has its music source, so callers must check.
engine::MusicSource* music() {
  return soundController::instance ? soundController::instance->bgmSound : nullptr;
}

// The shortest decimal text of a value: 50 gives "50", 12.5 gives "12.5".
std::string decimalText(float value) {
  char text[32];
  // to_chars writes no terminating zero; the returned end pointer bounds the text. A failed
  // conversion gives an empty string.
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

std::shared_ptr<UI_UISeting> UI_UISeting::CreateInstance() {
  return ui::createInstance<UI_UISeting>("UIVelmora", "UISeting");
}

void UI_UISeting::Init() {
  if (isDisposed()) return;
  engine::MusicSource* source = music();
  // The source's volume is a fraction and the slider's a percentage: 0.5 shows as 50. Without a
  // source the slider shows 100.
  m_sliderYinLiang->setValue(source ? source->volume() * 100 : 100);
  // Keyed listeners: a second Init adds nothing.
  std::weak_ptr<UI_UISeting> weakSelf = std::static_pointer_cast<UI_UISeting>(shared_from_this());
  m_sliderYinLiang->addEventListener(ui::events::kChanged, kListenerKey, [weakSelf](ui::EventContext& event) {
    // The slider belongs to this screen, so a shared pointer held in its listener would keep the
    // screen alive in a cycle.
    if (auto self = weakSelf.lock()) self->volumeValueChanged(event);
  });
  m_btnYinsi->addEventListener(ui::events::kClick, kListenerKey, [](ui::EventContext&) {
    auto privacy = UI_UIYinSi::CreateInstance();
    if (!privacy) return;
    placeDialog(privacy);
    // Every click creates a new popup, which its own close button removes and disposes.
    closeOnClick(privacy->m_btnClose, privacy);
  });
}

void UI_UISeting::volumeValueChanged(ui::EventContext&) {
  if (isDisposed()) return;
  const float value = m_sliderYinLiang->value();
  Log::Info(decimalText(value));
  // Reverses the scaling in Init(): 25 on the slider sets 0.25. Without a source the value is only
  // logged.
  if (engine::MusicSource* source = music()) source->setVolume(value / 100);
}

}  // namespace UIVelmora
