// ui::MovieClip: a frame animation of looks, played on the toolkit's frame clock.
#pragma once

#include "ui/format/package_data.h"
#include "ui/object.h"

namespace ui {

class MovieClip : public Object {
 public:
  ~MovieClip() override;
  std::string kindName() const override { return "MovieClip"; }

  const MovieClipData& frames() const { return clip_; }
  void setFrames(MovieClipData clip);
  int frameCount() const { return static_cast<int>(clip_.frames.size()); }
  int frame() const { return frame_; }
  // Clamped to the frames; restarts the frame's interval.
  void setFrame(int frame);
  bool playing() const { return playing_; }
  void setPlaying(bool playing);
  // The current frame's look (null without frames).
  const LookData* look() const override;

 protected:
  void onDispose() override;

 private:
  bool step(double now);
  void schedule();
  double holdTime(int frame) const;
  MovieClipData clip_;
  int frame_ = 0;
  bool playing_ = false;
  bool backwards_ = false;
  double nextAt_ = 0;
  int tickerStep_ = 0;
};

}  // namespace ui
