// Tween sequences used as delayed calls: intervals and callbacks in order.
// A sequence starts when played, is owned by no scene and calls back on the
// main thread from the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

using SequenceId = std::uint64_t;

class Sequence {
 public:
  Sequence& appendInterval(double seconds);
  Sequence& appendCallback(std::function<void()> callback);

 private:
  friend class Tweens;
  struct Step {
    double at;  // seconds after the start
    std::function<void()> callback;
  };
  std::vector<Step> steps_;
  double length_ = 0;
};

class Tweens {
 public:
  // Starts `sequence` at the time `now`; its steps run from the next update on.
  SequenceId play(Sequence sequence, double now);
  void kill(SequenceId id);
  bool isActive(SequenceId id) const { return running_.count(id) != 0; }
  std::size_t activeCount() const { return running_.size(); }
  // When the next step (or the end of a sequence) is due; infinity when none runs.
  double nextDue() const;

  // Runs every step that is due at `now`, sequence by sequence in start order.
  void update(double now);

 private:
  struct Running {
    Sequence sequence;
    double start;
    std::size_t next = 0;
  };
  std::map<SequenceId, Running> running_;
  SequenceId nextId_ = 1;
};

}  // namespace engine
