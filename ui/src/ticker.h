// The toolkit's frame clock: one engine frame hook that runs keyed steps
// (timers, tweens, transitions, movie clips). Time is the engine's frame
// time, kept continuous when a new engine becomes current.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "ui/format/package_data.h"

namespace ui {
class Object;
}

namespace ui::detail {

// A step's due time while it changes something that can be seen every frame.
constexpr double kEveryFrame = -std::numeric_limits<double>::infinity();
constexpr double kNever = std::numeric_limits<double>::infinity();

class Ticker {
 public:
  static Ticker& instance();
  double now();
  // The time now() last gave, without taking a new one.
  double lastNow() const { return last_; }
  // Runs the steps in the frames of the current engine from now on (when there
  // is one); an engine made after the last one gets them at the latest here.
  void attach();
  // `step(now)` runs once a frame until it returns false. Steps added during a
  // frame wait for the next one. `due` tells from when on the step has work
  // (ticker time; kEveryFrame while it animates); without it the step wants
  // every frame. Returns an id (> 0).
  int add(std::function<bool(double now)> step, std::function<double()> due = {});
  void remove(int id);
  bool has(int id) const;
  // True while a step wants every frame.
  bool animating() const;
  // Ticker time at which the earliest step has work: kEveryFrame while one
  // animates, kNever when none waits.
  double nextDue() const;
  // Ticker time -> engine time.
  double toEngineTime(double time) const { return time - offset_; }

 private:
  struct Step {
    int id;
    std::function<bool(double)> run;
    std::function<double()> due;
    bool removed = false;
  };
  void hook();
  void runFrame();

  std::vector<std::shared_ptr<Step>> steps_;
  int nextId_ = 1;
  void* engine_ = nullptr;
  int hookId_ = 0;
  std::weak_ptr<int> hookAlive_;  // expires when the engine drops the hook
  double offset_ = 0;
  double last_ = 0;
};

float ease(Ease ease, float t);

// A tween of `owner`: update(eased 0..1) every frame for `duration` seconds
// after `delay`, then onComplete. Dropped without completion when the owner
// is disposed or gone. While the owner is not displayed it wants no frames
// but the one of its end. Returns a ticker id for Ticker::remove.
int startTween(const std::shared_ptr<Object>& owner, float delay, float duration, Ease easing,
               std::function<void(float)> update, std::function<void()> onComplete = {});

}  // namespace ui::detail
