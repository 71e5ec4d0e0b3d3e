// ShowFPS: a frame-rate readout for diagnostics, carried by any scene. The
// label is a text field on the root above everything, rewritten each frame.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/game_object.h"

namespace ui {
class TextField;
}

namespace shell {

class ShowFPS : public engine::Component {
 public:
  float f_UpdateInterval = 0.5f;  // length of a measuring window in seconds

  void start() override;
  void update() override;
  void onDestroy() override;

  float fps() const { return f_Fps; }
  // The readout; null before start and after the object is destroyed.
  const std::shared_ptr<ui::TextField>& label() const { return label_; }

 private:
  void OnGUI();

  float f_LastInterval = 0;
  int i_Frames = 0;
  float f_Fps = 0;
  std::int64_t startFrame_ = 0;  // the frame in which the first window began
  std::shared_ptr<ui::TextField> label_;
  int guiHook_ = 0;
};

}  // namespace shell
