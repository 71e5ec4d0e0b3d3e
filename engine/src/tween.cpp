/*
 * Builds sequences of intervals and callbacks and plays them against a clock passed in by the
 * caller. update runs the callbacks that are due and drops finished sequences; nextDue tells when
 * it next has work, or infinity when nothing runs.
 */
#include "engine/tween.h"

#include <algorithm>
#include <limits>

#include "engine/scheduler.h"

namespace engine {

Sequence& Sequence::appendInterval(double seconds) {
  length_ += seconds;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
  // The step falls at the length so far: after intervals of 2 and 1 seconds, it is due 3 seconds
  // from the start.
  steps_.push_back({length_, std::move(callback)});
  return *this;
}

SequenceId Tweens::play(Sequence sequence, double now) {
  SequenceId id = nextId_++;
  running_.emplace(id, Running{std::move(sequence), now});
  return id;
}

void Tweens::kill(SequenceId id) { running_.erase(id); }

double Tweens::nextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& [id, r] : running_) {
    const auto& steps = r.sequence.steps_;
    // Past the last callback, the sequence's end is due, so a trailing interval still gets the
    // update that removes it.
    due = std::min(due, r.start + (r.next < steps.size() ? steps[r.next].at : r.sequence.length_));
  }
  return due;
}

void Tweens::update(double now) {
  // Sequences played by callbacks during this pass get ids from here on and wait for the next
  // update.
  const SequenceId limit = nextId_;
  for (auto it = running_.begin(); it != running_.end() && it->first < limit;) {
    const SequenceId id = it->first;
    // Run due steps one at a time: a callback may play or kill sequences.
    while (true) {
      auto found = running_.find(id);
      if (found == running_.end()) break;
      Running& r = found->second;
      if (r.next >= r.sequence.steps_.size()) {
        if (now + Scheduler::kEpsilon >= r.start + r.sequence.length_) running_.erase(found);
        break;
      }
      auto& step = r.sequence.steps_[r.next];
      if (now + Scheduler::kEpsilon < r.start + step.at) break;
      // Advanced before the call, so a nested update does not run the step again.
      ++r.next;
      // Copied, because the callback may kill its own sequence and destroy `step`.
      auto callback = step.callback;
      if (callback) callback();
    }
    // Found anew by id, since the entry behind `it` may be gone.
    it = running_.upper_bound(id);
  }
}

}  // namespace engine
