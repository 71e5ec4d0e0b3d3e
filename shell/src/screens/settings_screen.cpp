// The settings screen: music volume slider and the privacy popup.
#include <cmath>

#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_Slider1.h"
#include "UIVelmora/UI_UISeting.h"
#include "UIVelmora/UI_UIYinSi.h"
#include "engine/audio.h"
#include "shell/log.h"
#include "shell/screens/ui_interface.h"
#include "shell/sound_controller.h"

namespace UIVelmora {

void UI_UISeting::Init() {
  engine::MusicSource* music = soundController::instance ? soundController::instance->bgmSound : nullptr;
  m_sliderYinLiang->setValue(music ? music->volume() * 100 : 100);
  std::weak_ptr<UI_UISeting> weakSelf = std::static_pointer_cast<UI_UISeting>(shared_from_this());
  m_sliderYinLiang->onChanged([weakSelf](ui::EventContext& event) {
    if (auto self = weakSelf.lock()) self->volumeValueChanged(event);
  });
  m_btnYinsi->onClick([](ui::EventContext&) {
    auto privacy = UI_UIYinSi::CreateInstance();
    if (!privacy) return;
    placeDialog(privacy);
    closeOnClick(privacy->m_btnClose, privacy);
  });
}

void UI_UISeting::volumeValueChanged(ui::EventContext&) {
  const float value = m_sliderYinLiang->value();
  Log::Info(std::to_string(static_cast<int>(std::lround(value))));
  if (soundController::instance && soundController::instance->bgmSound) {
    soundController::instance->bgmSound->setVolume(value / 100);
  }
}

}  // namespace UIVelmora
