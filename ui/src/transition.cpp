/*
 * Plays a timeline of items on an owner component and its children: instant changes, sounds,
 * nested transitions and tweens. play starts a round and registers a ticker step, which feeds the
 * elapsed time to advanceTo; that fires or blends the items and moves on to the next round or to
 * finishRound. due tells the ticker when frames are needed at all, so waiting or unseen work costs
 * none. Applying an item can lead back into play or stop, so generation_ changes with each of them
 * and running loops compare it to see that they are stale.
 */
#include "ui/transition.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "ticker.h"
#include "ui/component.h"
#include "ui/controller.h"
#include "ui/movie_clip.h"
#include "ui/on_screen.h"

namespace ui {

namespace {

// Progress of an item within the current round; a new round sets all back to kWaiting. Items that
// are not tweened go straight to kDone.
enum ItemState : char { kWaiting = 0, kTweening = 1, kDone = 2 };

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Other types count as instant even when they carry tween data.
bool isTweened(const TransitionItemData& item) {
  switch (item.type) {
    case TransitionItemType::XY:
    case TransitionItemType::Size:
    case TransitionItemType::Scale:
    case TransitionItemType::Alpha:
    case TransitionItemType::Rotation: return item.tween.has_value();
    default: return false;
  }
}

// Start value of a tween: the item's value, the object's current value where unset.
TransitionValue resolveFrom(const TransitionItemData& item, const Object& o) {
  TransitionValue v = item.value;
  if (!v.x) v.x = o.x();
  if (!v.y) v.y = o.y();
  if (!v.width) v.width = o.width();
  if (!v.height) v.height = o.height();
  if (!v.scaleX) v.scaleX = o.scaleX();
  if (!v.scaleY) v.scaleY = o.scaleY();
  if (!v.alpha) v.alpha = o.alpha();
  if (!v.rotation) v.rotation = o.rotation();
  return v;
}

void applyBlend(Object& o, TransitionItemType type, const TransitionValue& from, const TransitionValue& to,
                float t) {
  // An unset start falls back to the object's current value and an unset end to the start, so an
  // axis without values stays where it is.
  auto mix = [t](const std::optional<float>& a, const std::optional<float>& b, float current) {
    const float start = a.value_or(current);
    return lerp(start, b.value_or(start), t);
  };
  switch (type) {
    case TransitionItemType::XY: o.setPosition(mix(from.x, to.x, o.x()), mix(from.y, to.y, o.y())); break;
    case TransitionItemType::Size:
      o.setSize(mix(from.width, to.width, o.width()), mix(from.height, to.height, o.height()));
      break;
    case TransitionItemType::Scale:
      o.setScale(mix(from.scaleX, to.scaleX, o.scaleX()), mix(from.scaleY, to.scaleY, o.scaleY()));
      break;
    case TransitionItemType::Alpha: o.setAlpha(mix(from.alpha, to.alpha, o.alpha())); break;
    case TransitionItemType::Rotation: o.setRotation(mix(from.rotation, to.rotation, o.rotation())); break;
    default: break;
  }
}

// Tween progress at `local` seconds after its start: the eased fraction and whether it is over.
std::pair<float, bool> tweenProgress(const TransitionItemData& item, double local) {
  const TweenData& tween = *item.tween;
  if (tween.duration <= 0) return {1.0f, true};
  const double rounds = item.tweenRepeat < 0 ? INFINITY : item.tweenRepeat + 1.0;
  // Counts rounds as a real number: with duration 2, one repeat and yoyo, local 2.5 gives 1.25, so
  // the second round is a quarter through and runs backwards, at 0.75 before easing.
  const double k = local / tween.duration + 1e-9;
  const double n = std::floor(k);
  if (n >= rounds) {
    // An even number of yoyo rounds ends where it began; in the same example local 4 gives 0 and
    // over.
    const bool backAtStart = item.yoyo && static_cast<long long>(rounds) % 2 == 0;
    return {backAtStart ? 0.0f : 1.0f, true};
  }
  float fraction = static_cast<float>(k - n);
  if (item.yoyo && static_cast<long long>(n) % 2 == 1) fraction = 1 - fraction;
  return {detail::ease(tween.ease, fraction), false};
}

}  // namespace

Transition::Transition(TransitionData data) : data_(std::move(data)) {
  fired_.assign(data_.items.size(), kWaiting);
  tweenFrom_.resize(data_.items.size());
}

// The ticker step holds only a weak pointer, so a transition can be destroyed while playing and
// takes its step along.
Transition::~Transition() { detail::Ticker::instance().remove(tickerStep_); }

float Transition::duration() const {
  float length = 0;
  for (const auto& item : data_.items) {
    float end = item.time;
    if (isTweened(item)) {
      // An endless tween counts as one round here; advanceTo keeps the round open for it. An item
      // at 1 with delay 0.5, duration 2 and one repeat ends at 5.5.
      const float rounds = static_cast<float>(std::max(item.tweenRepeat, 0)) + 1;
      end += item.tween->delay + item.tween->duration * rounds;
    }
    length = std::max(length, end);
  }
  return length;
}

Component* Transition::owner() const {
  auto o = owner_.lock();
  // Null also for a disposed owner, which callers take as the sign to do nothing or to end.
  return o && !o->isDisposed() ? static_cast<Component*>(o.get()) : nullptr;
}

std::shared_ptr<Object> Transition::target(const std::string& name) const {
  Component* component = owner();
  if (!component) return nullptr;
  if (name.empty()) return component->shared_from_this();
  return component->getChild(name);
}

void Transition::play(int times, float delay, std::function<void()> onComplete) {
  if (!owner()) return;
  auto& ticker = detail::Ticker::instance();
  ticker.remove(tickerStep_);
  tickerStep_ = 0;
  const std::uint64_t generation = ++generation_;
  playing_ = true;
  // 0 plays once, and a negative count is never used up, so it repeats until stopped.
  roundsLeft_ = times == 0 ? 1 : times;
  // Playing again replaces the earlier callback without calling it.
  onComplete_ = std::move(onComplete);
  roundStart_ = ticker.now() + std::max(delay, 0.0f);
  std::fill(fired_.begin(), fired_.end(), kWaiting);
  // Items at time 0 take effect within this call instead of one frame later.
  if (delay <= 0) advanceTo(0);
  // The items just applied may have finished, stopped or restarted the transition; a restart has
  // registered its own step, and a second one must not be added.
  if (!playing_ || generation != generation_) return;
  std::weak_ptr<Transition> weak = weak_from_this();
  tickerStep_ = ticker.add(
      [weak, generation](double now) {
        auto self = weak.lock();
        return self && self->generation_ == generation && self->step(now);
      },
      [weak, generation] {
        auto self = weak.lock();
        return self && self->generation_ == generation ? self->due() : 0.0;  // else it ends on the next frame
      });
}

double Transition::due() const {
  if (!playing_ || !owner()) return 0;
  const double now = detail::Ticker::instance().lastNow();
  const double length = duration();
  // An endless tween keeps its round open: no completion, no next round.
  const bool roundsEnd = std::none_of(data_.items.begin(), data_.items.end(), [](const auto& item) {
    return isTweened(item) && item.tweenRepeat < 0;
  });
  const bool roundsAgain = roundsEnd && roundsLeft_ != 1 && length > 0;
  // The end of the last round is due even if nothing can be seen, so that completion still comes
  // on time. Endless rounds have no such end.
  double due = roundsEnd && roundsLeft_ > 0 ? roundStart_ + length * roundsLeft_ : detail::kNever;
  for (std::size_t i = 0; i < data_.items.size(); ++i) {
    const auto& item = data_.items[i];
    const double at = roundStart_ + item.time;
    if (!isTweened(item)) {
      if (fired_[i] != kDone) {
        due = std::min(due, at);
      } else if (roundsAgain) {
        // It has fired in this round, so its next turn is one round length later.
        due = std::min(due, at + length);
      }
      continue;
    }
    if (fired_[i] == kDone) continue;
    auto o = target(item.target);
    // A tween nobody can see asks for no frames; when some other work brings a frame, it is set
    // from the elapsed time and so loses nothing.
    if (!o || !tweenMayBeSeen(i, *o)) continue;
    if (now + 1e-9 < at) {
      due = std::min(due, at);
    } else {
      return detail::kEveryFrame;
    }
  }
  return due;
}

bool Transition::tweenMayBeSeen(std::size_t index, const Object& target) const {
  if (!isDisplayed(target)) return false;
  const auto& item = data_.items[index];
  const Area drawn = drawnArea(target);
  Area reach = drawn;
  if (item.type == TransitionItemType::XY) {
    // A waiting tween has not captured its start yet, so it is worked out from the object as it is
    // now.
    const TransitionValue from = fired_[index] == kWaiting ? resolveFrom(item, target) : tweenFrom_[index];
    const float fromX = from.x.value_or(target.x()), fromY = from.y.value_or(target.y());
    const float toX = item.end.x.value_or(fromX), toY = item.end.y.value_or(fromY);
    // Covers where the object is, starts and ends: at x 100 with a tween from 0 to 300, the drawn
    // area is joined with copies moved by -100 and by 200.
    reach = reach.joined(drawn.moved(fromX - target.x(), fromY - target.y()))
                .joined(drawn.moved(toX - target.x(), toY - target.y()));
  } else if (item.type != TransitionItemType::Alpha) {
    // Size, scale and rotation move the edges by what they are set to: within the object's own size each way.
    reach = reach.grown(drawn.right - drawn.left, drawn.bottom - drawn.top);
  }
  return mayShow(target, reach);
}

bool Transition::step(double now) {
  if (!playing_) return false;
  if (!owner()) {
    playing_ = false;
    return false;
  }
  const std::uint64_t generation = generation_;
  const double elapsed = now - roundStart_;
  if (elapsed >= 0) advanceTo(elapsed);
  // False after a restart as well, since the new play has its own step and this one must end.
  return playing_ && generation == generation_;
}

// Applies what is due at `elapsed` seconds into the round, in item order. The loop covers several
// rounds in one frame: with length 1 and elapsed 2.3 it completes two rounds and goes on at 0.3 in
// the third, so no instant item is skipped.
void Transition::advanceTo(double elapsed) {
  const std::uint64_t generation = generation_;
  const double length = duration();
  while (true) {
    for (std::size_t i = 0; i < data_.items.size(); ++i) {
      if (fired_[i] == kDone) continue;
      const auto& item = data_.items[i];
      if (elapsed + 1e-9 < item.time) continue;
      if (!isTweened(item)) {
        // Marked before it is applied, so a stop reached from within does not apply it a second
        // time.
        fired_[i] = kDone;
        applyItem(i, 1);
      } else {
        const double local = elapsed - item.time - item.tween->delay;
        // The start is captured when the item's time comes, before the tween's own delay; during
        // that delay the object is held at the start value.
        if (fired_[i] == kWaiting) {
          auto o = target(item.target);
          if (o) tweenFrom_[i] = resolveFrom(item, *o);
          fired_[i] = kTweening;
        }
        const auto [t, over] = local < 0 ? std::pair{0.0f, false} : tweenProgress(item, local);
        if (over) fired_[i] = kDone;
        applyItem(i, t);
      }
      // The item led to a stop or a new play, so the round this loop works on no longer exists.
      if (!playing_ || generation != generation_) return;
    }
    if (elapsed + 1e-9 < length) return;
    const bool allDone = std::all_of(fired_.begin(), fired_.end(), [](char s) { return s == kDone; });
    if (!allDone) return;  // an endless tween keeps the round open
    if (roundsLeft_ > 0 && --roundsLeft_ == 0) {
      finishRound();
      return;
    }
    // Without this, a length of zero would never use up `elapsed` and the loop would not end.
    if (length <= 0) return;  // endless rounds of nothing: keep the state
    // Moved by the exact length rather than to the current time, so late frames do not add up to a
    // drift.
    roundStart_ += length;
    elapsed -= length;
    std::fill(fired_.begin(), fired_.end(), kWaiting);
  }
}

void Transition::finishRound() {
  playing_ = false;
  detail::Ticker::instance().remove(tickerStep_);
  tickerStep_ = 0;
  // Taken out before the call, because the callback may play this transition again and set a new
  // one.
  auto done = std::move(onComplete_);
  onComplete_ = nullptr;
  if (done) done();
}

// Brings one item to progress `t`, which matters only for tweens. Items whose target is missing
// are skipped, except sounds, which need none.
void Transition::applyItem(std::size_t index, float t) {
  const auto& item = data_.items[index];
  if (item.type == TransitionItemType::Sound) {
    if (engine::Engine::hasCurrent() && !item.sound.empty())
      engine::Engine::current().audio().playOneShot(item.sound);
    return;
  }
  auto o = target(item.target);
  if (!o) return;
  auto* component = dynamic_cast<Component*>(o.get());
  switch (item.type) {
    case TransitionItemType::Visible:
      if (item.value.visible) o->setVisible(*item.value.visible);
      break;
    case TransitionItemType::Controller:
      if (component) {
        if (auto c = component->getController(item.controller)) c->setSelectedPage(item.page);
      }
      break;
    case TransitionItemType::Transition:
      if (component) {
        // Started and left to itself: this timeline does not wait for it, and its length is not
        // part of duration(). Playing itself here would restart the round that is being applied.
        if (auto nested = component->getTransition(item.transition); nested && nested.get() != this)
          nested->play(item.times);
      }
      break;
    case TransitionItemType::Animation:
      if (auto* clip = dynamic_cast<MovieClip*>(o.get())) {
        if (item.value.frame && *item.value.frame >= 0) clip->setFrame(*item.value.frame);
        if (item.value.playing) clip->setPlaying(*item.value.playing);
      }
      break;
    default:
      if (isTweened(item)) {
        applyBlend(*o, item.type, tweenFrom_[index], item.end, t);
      } else {
        // Start and end are the same, so the set values apply in full and unset ones leave the
        // object as it is.
        applyBlend(*o, item.type, item.value, item.value, 1);
      }
      break;
  }
}

// Ends playback early; does nothing when not playing, so a completion is not called twice. With
// setToEnd the items not yet done jump to their final state.
void Transition::stop(bool setToEnd, bool runCompletion) {
  if (!playing_) return;
  playing_ = false;
  ++generation_;
  detail::Ticker::instance().remove(tickerStep_);
  tickerStep_ = 0;
  if (setToEnd && owner()) {
    for (std::size_t i = 0; i < data_.items.size(); ++i) {
      const auto& item = data_.items[i];
      // A nested transition this round has started is stopped as well, with stop's default
      // arguments.
      if (item.type == TransitionItemType::Transition && fired_[i] == kDone) {
        if (auto o = std::dynamic_pointer_cast<Component>(target(item.target))) {
          if (auto nested = o->getTransition(item.transition); nested && nested.get() != this) nested->stop();
        }
        continue;
      }
      // Sounds and nested transitions whose time had not come are left out rather than started at
      // the end.
      if (fired_[i] == kDone || item.type == TransitionItemType::Sound ||
          item.type == TransitionItemType::Transition)
        continue;
      // Its time had not come, so its start was not captured, and the blend below would use values
      // of an earlier round or none.
      if (isTweened(item) && fired_[i] == kWaiting) {
        if (auto o = target(item.target)) tweenFrom_[i] = resolveFrom(item, *o);
      }
      fired_[i] = kDone;
      // Matches the end that tweenProgress gives: one repeat with yoyo makes two rounds, which
      // finish at the start value.
      const bool backAtStart = isTweened(item) && item.yoyo && item.tweenRepeat >= 0 && item.tweenRepeat % 2 == 1;
      applyItem(i, backAtStart ? 0.0f : 1.0f);
    }
  }
  // Cleared even when runCompletion is false, so the callback is then dropped uncalled.
  auto done = std::move(onComplete_);
  onComplete_ = nullptr;
  if (runCompletion && done) done();
}

}  // namespace ui
