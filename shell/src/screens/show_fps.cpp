#include "shell/screens/show_fps.h"

#include <climits>
#include <cstdio>

#include "engine/engine.h"
#include "ui/ui.h"

namespace shell {

void ShowFPS::start() {
  i_Frames = 0;
  f_LastInterval = static_cast<float>(engine().realtimeSinceStartup());
  startFrame_ = engine().frameCount();
  label_ = std::make_shared<ui::TextField>();
  label_->setName("ShowFPS");
  label_->setPosition(0, 100);
  label_->setSize(200, 200);
  label_->setTouchable(false);
  label_->setSortingOrder(INT_MAX);
  ui::Root::instance().addChild(label_);
  // The GUI pass: after every component's update of the frame.
  guiHook_ = engine().addFrameHook([this] { OnGUI(); });
  OnGUI();
}

void ShowFPS::update() {
  // The first window begins in the frame of the start and counts only the frames after it.
  if (engine().frameCount() == startFrame_) return;
  ++i_Frames;
  if (engine().realtimeSinceStartup() > f_LastInterval + f_UpdateInterval) {
    f_Fps = static_cast<float>(i_Frames / (engine().realtimeSinceStartup() - f_LastInterval));
    i_Frames = 0;
    f_LastInterval = static_cast<float>(engine().realtimeSinceStartup());
  }
}

void ShowFPS::OnGUI() {
  if (!label_) return;
  char text[48];
  std::snprintf(text, sizeof text, "FPS:%.2f", static_cast<double>(f_Fps));
  label_->setText(text);
}

void ShowFPS::onDestroy() {
  if (guiHook_ != 0) engine().removeFrameHook(guiHook_);
  guiHook_ = 0;
  if (label_) {
    label_->removeFromParent();
    label_->dispose();
  }
  label_.reset();
}

}  // namespace shell
