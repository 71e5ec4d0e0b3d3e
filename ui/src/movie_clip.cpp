/*
 * Advances a clip's frames with time. While playing, the shared Ticker calls step(), which moves
 * frame_ on whenever nextAt_ has come, and look() returns the current frame's look. The ticker's
 * callbacks hold only weak pointers, so a running clip can still be destroyed.
 */
#include "ui/movie_clip.h"

#include <algorithm>

#include "ticker.h"
#include "ui/on_screen.h"

namespace ui {

MovieClip::~MovieClip() { detail::Ticker::instance().remove(tickerStep_); }

void MovieClip::setFrames(MovieClipData clip) {
  if (isDisposed()) return;
  clip_ = std::move(clip);
  // The inner max keeps the upper bound at 0 for an empty clip, as std::clamp needs bounds in
  // order.
  frame_ = std::clamp(clip_.frame, 0, std::max(frameCount() - 1, 0));
  setPlaying(clip_.playing);
  // Needed even after setPlaying, which returns early when the playing state is unchanged.
  schedule();
}

void MovieClip::setFrame(int frame) {
  if (isDisposed()) return;
  frame_ = std::clamp(frame, 0, std::max(frameCount() - 1, 0));
  schedule();
}

void MovieClip::setPlaying(bool playing) {
  if (isDisposed() || playing == playing_) return;
  playing_ = playing;
  auto& ticker = detail::Ticker::instance();
  ticker.remove(tickerStep_);
  tickerStep_ = 0;
  if (!playing_ || weak_from_this().expired()) return;
  schedule();
  std::weak_ptr<Object> weak = weak_from_this();
  tickerStep_ = ticker.add(
      [weak](double now) {
        auto self = std::static_pointer_cast<MovieClip>(weak.lock());
        return self && self->step(now);
      },
      [weak] {
        auto self = std::static_pointer_cast<MovieClip>(weak.lock());
        if (!self || self->isDisposed()) return 0.0;  // its step ends on the next frame
        // Unseen, it turns its frames when a frame comes, from the time they were due.
        return self->frameCount() < 2 || !isSeen(*self) ? detail::kNever : self->nextAt_;
      });
}

const LookData* MovieClip::look() const {
  if (clip_.frames.empty()) return Object::look();
  return &clip_.frames[static_cast<std::size_t>(frame_)].look;
}

double MovieClip::holdTime(int frame) const {
  // A swinging round ends on returning to frame 0, any other on the last frame. There, an interval
  // of 0.1, addDelay 0.2 and repeatDelay 1 hold for 1.3.
  const bool endsRound = clip_.swing ? frame == 0 && backwards_ : frame == frameCount() - 1;
  return clip_.interval + clip_.frames[static_cast<std::size_t>(frame)].addDelay +
         (endsRound ? clip_.repeatDelay : 0);
}

void MovieClip::schedule() {
  if (clip_.frames.empty()) return;
  nextAt_ = detail::Ticker::instance().now() + holdTime(frame_);
}

bool MovieClip::step(double now) {
  if (isDisposed() || !playing_) return false;
  const int count = frameCount();
  if (count < 2) return true;
  while (now + 1e-6 >= nextAt_) {
    if (clip_.swing) {
      // The direction turns on leaving an end, not on reaching it, so holdTime still sees
      // backwards_ at frame 0. Three frames run 0 1 2 1 0.
      if (!backwards_ && frame_ == count - 1) {
        backwards_ = true;
      } else if (backwards_ && frame_ == 0) {
        backwards_ = false;
      }
      frame_ += backwards_ ? -1 : 1;
    } else {
      frame_ = (frame_ + 1) % count;
    }
    const double hold = holdTime(frame_);
    // Counts from the due time, not from now, so late calls catch up: due at 1.0 with holds of
    // 0.1, a call at 1.25 turns three frames and leaves 1.3.
    nextAt_ += hold;
    // Without a positive hold the loop might never get past now.
    if (hold <= 0) break;
  }
  return true;
}

void MovieClip::onDispose() {
  detail::Ticker::instance().remove(tickerStep_);
  tickerStep_ = 0;
}

}  // namespace ui
