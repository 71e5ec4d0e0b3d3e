// Monotonic clocks: seconds since the clock started.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock was created.
  virtual double now() const = 0;
  // A virtual clock runs only as the engine ticks: Engine::advance() ticks it
  // in frames of about 1/60 s.
  virtual bool isVirtual() const = 0;
  // Called by the engine as each frame starts; a virtual clock moves on here.
  virtual void startFrame() {}
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double now() const override;
  bool isVirtual() const override { return false; }

 private:
  std::chrono::steady_clock::time_point start_;
};

// Advances only when told to, in whole frames of 1/60 s, so that sums of
// frames are exact.
class VirtualClock final : public Clock {
 public:
  static constexpr int kFramesPerSecond = 60;

  double now() const override { return static_cast<double>(frames_) / kFramesPerSecond; }
  bool isVirtual() const override { return true; }
  void startFrame() override { stepFrame(); }
  void stepFrame() { ++frames_; }
  std::int64_t frames() const { return frames_; }

 private:
  std::int64_t frames_ = 0;
};

}  // namespace engine
