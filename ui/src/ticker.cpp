/*
 * Runs registered steps once per engine frame and tells the engine when the next one has work.
 * Each reading of the time makes sure the frame hook sits on the current engine, so add and attach
 * need no separate setup. Tweens are steps too: startTween wraps an owner, a delay and an easing
 * curve into a step and its due time.
 */
#include "ticker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "ui/object.h"
#include "ui/on_screen.h"

namespace ui::detail {

// Never destroyed: objects still alive at exit reach it from their destructors.
Ticker& Ticker::instance() {
  static Ticker* ticker = new Ticker;
  return *ticker;
}

double Ticker::now() {
  // Without an engine the clock stands still at its last reading.
  if (!engine::Engine::hasCurrent()) return last_;
  hook();
  last_ = engine::Engine::current().time() + offset_;
  return last_;
}

void Ticker::attach() { now(); }

void Ticker::hook() {
  auto& engine = engine::Engine::current();
  // The address alone is not enough, since a new engine may be created where the old one was; the
  // expired token tells them apart.
  if (engine_ == &engine && !hookAlive_.expired()) return;
  if (!hookAlive_.expired() && engine_) {
    static_cast<engine::Engine*>(engine_)->removeFrameHook(hookId_);
  }
  // Continues from the last reading: with last_ at 12 and a new engine at 0.5 the offset is 11.5,
  // so now() gives 12 again.
  offset_ = last_ - engine.time();
  // The hook's closure holds the only lasting reference, so hookAlive_ expires once the engine
  // destroys that closure.
  auto alive = std::make_shared<int>(0);
  hookAlive_ = alive;
  engine_ = &engine;
  hookId_ = engine.addFrameHook([this, alive] { runFrame(); }, [this] { return toEngineTime(nextDue()); });
}

int Ticker::add(std::function<bool(double)> step, std::function<double()> due) {
  now();
  const int id = nextId_++;
  steps_.push_back(std::make_shared<Step>(Step{id, std::move(step), std::move(due)}));
  return id;
}

bool Ticker::animating() const {
  return std::any_of(steps_.begin(), steps_.end(),
                     [](const auto& s) { return !s->due || s->due() == kEveryFrame; });
}

double Ticker::nextDue() const {
  double due = kNever;
  for (const auto& step : steps_) {
    due = std::min(due, step->due ? step->due() : kEveryFrame);
    if (due == kEveryFrame) break;
  }
  return due;
}

void Ticker::remove(int id) {
  if (id <= 0) return;
  std::erase_if(steps_, [id](const std::shared_ptr<Step>& s) {
    if (s->id != id) return false;
    // A frame in progress walks its own copy of the list, so the flag is what keeps it from
    // running this step.
    s->removed = true;
    return true;
  });
}

bool Ticker::has(int id) const {
  return std::any_of(steps_.begin(), steps_.end(), [id](const auto& s) { return s->id == id; });
}

void Ticker::runFrame() {
  const double time = now();
  // Steps may add or remove steps while running; the copy keeps the loop valid and the running
  // step alive.
  const auto snapshot = steps_;
  for (const auto& step : snapshot) {
    if (step->removed) continue;
    if (!step->run(time)) remove(step->id);
  }
}

float ease(Ease ease, float t) {
  constexpr float kPi = 3.14159265358979f;
  constexpr float kBack = 1.70158f;
  t = std::clamp(t, 0.0f, 1.0f);
  // Four parabolas that meet at their ends; at x = 1 the last gives 0.015625 + 0.984375 = 1.
  auto bounceOut = [](float x) {
    if (x < 1 / 2.75f) return 7.5625f * x * x;
    if (x < 2 / 2.75f) { x -= 1.5f / 2.75f; return 7.5625f * x * x + 0.75f; }
    if (x < 2.5f / 2.75f) { x -= 2.25f / 2.75f; return 7.5625f * x * x + 0.9375f; }
    x -= 2.625f / 2.75f;
    return 7.5625f * x * x + 0.984375f;
  };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return 1 - (1 - t) * (1 - t);
    case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::CubicIn: return t * t * t;
    case Ease::CubicOut: return 1 - std::pow(1 - t, 3.0f);
    case Ease::CubicInOut: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    // The back curves leave 0..1 on purpose: BackIn at 0.5 is about -0.09.
    case Ease::BackIn: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::BackOut: return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
    case Ease::BackInOut: {
      const float k = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((k + 1) * 2 * t - k)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((k + 1) * (t * 2 - 2) + k) + 2) / 2;
    }
    case Ease::ElasticOut:
      // At t = 1 the formula would give about 1.0005, so the ends are returned exactly.
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::BounceOut: return bounceOut(t);
  }
  return t;
}

int startTween(const std::shared_ptr<Object>& owner, float delay, float duration, Ease easing,
               std::function<void(float)> update, std::function<void()> onComplete) {
  auto& ticker = Ticker::instance();
  const double start = ticker.now();
  std::weak_ptr<Object> weak = owner;
  return ticker.add(
      [=, update = std::move(update), onComplete = std::move(onComplete)](double now) {
        auto object = weak.lock();
        if (!object || object->isDisposed()) return false;
        const double elapsed = now - start - delay;
        if (elapsed < 0) return true;
        // The small addition keeps a rounding error from costing one more frame at the end; a
        // duration of zero or less finishes at once.
        const float t = duration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / duration + 1e-9));
        update(ease(easing, t));
        if (t < 1) return true;
        // update may have disposed the owner, so it is checked again.
        if (onComplete && !object->isDisposed()) onComplete();
        return false;
      },
      [=] {
        auto object = weak.lock();
        if (!object || object->isDisposed()) return 0.0;  // its step ends on the next frame
        if (!isDisplayed(*object)) return start + delay + duration;
        // Asks for lastNow because now() could move the clock or the hook while the engine is only
        // querying the due time.
        return Ticker::instance().lastNow() < start + delay ? start + delay : kEveryFrame;
      });
}

}  // namespace ui::detail
