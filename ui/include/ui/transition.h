// ui::Transition: a timeline of keyed items of a component (visibility,
// position, size, scale, alpha, rotation, page, child transition, movie clip,
// sound), tweened where the package says so.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/format/package_data.h"

namespace ui {

class Component;
class Object;

// Time runs on the toolkit's frame clock, whether or not the owner is on the root.
// - While none of its running tweens moves something that can be seen, it
//   wants frames only for its instant items and its end; whatever frame comes
//   next puts everything where the timeline says.
// - play() while playing restarts from the beginning; the earlier completion is dropped.
// - stop() jumps to the end of the current round (end values applied, sounds
//   and child transitions not started) and does not run the completion.
// - Items at time 0 apply inside play() when there is no delay; a timeline of
//   length 0 also completes inside play().
class Transition : public std::enable_shared_from_this<Transition> {
 public:
  explicit Transition(TransitionData data = {});
  ~Transition();

  const std::string& name() const { return data_.name; }
  const TransitionData& data() const { return data_; }
  // Length of one round in seconds.
  float duration() const;

  // `times` rounds (-1: endless), first after `delay` seconds; onComplete after the last.
  void play(int times = 1, float delay = 0, std::function<void()> onComplete = {});
  void play(std::function<void()> onComplete) { play(1, 0, std::move(onComplete)); }
  // See the header note; `setToEnd` false leaves everything where it is now.
  void stop(bool setToEnd = true, bool runCompletion = false);
  bool isPlaying() const { return playing_; }

  Component* owner() const;

 private:
  friend class Component;
  bool step(double now);
  // Ticker time of the next frame the timeline needs (detail::kEveryFrame: every one).
  double due() const;
  // Whether tween item `index` can show on the screen anywhere between its start and end values.
  bool tweenMayBeSeen(std::size_t index, const Object& target) const;
  void startRound(double now);
  void advanceTo(double elapsed);
  void finishRound();
  void applyItem(std::size_t index, float t);
  std::shared_ptr<Object> target(const std::string& name) const;

  TransitionData data_;
  std::weak_ptr<Object> owner_;
  bool playing_ = false;
  int roundsLeft_ = 0;
  double roundStart_ = 0;
  std::uint64_t generation_ = 0;
  int tickerStep_ = 0;
  std::function<void()> onComplete_;
  std::vector<char> fired_;  // per item: instant applied / tween finished
  std::vector<TransitionValue> tweenFrom_;  // start values taken when each tween began
};

}  // namespace ui
