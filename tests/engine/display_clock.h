// Test helper: a clock that moves on as a game window's frames come, about
// 60 a second with a seeded jitter of up to ±4 ms each, so that waits end on
// frames after they were due, as on a real display; and a stop of the
// process on request. Virtual: Engine::advance() ticks it.
#pragma once

#include <cstdint>

#include "engine/clock.h"
#include "engine/random.h"

namespace testing_support {

class DisplayClock final : public engine::Clock {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int kJitterMicroseconds = 4000;

  explicit DisplayClock(std::uint64_t seed = 1) : random_(seed) {}
  double now() const override { return now_; }
  bool isVirtual() const override { return true; }
  void startFrame() override {
    now_ += kFrame + random_.range(-kJitterMicroseconds, kJitterMicroseconds) * 1e-6;
  }
  // The process was stopped for `seconds` before the next frame.
  void stop(double seconds) { now_ += seconds; }

 private:
  engine::Random random_;
  double now_ = 0;
};

}  // namespace testing_support
