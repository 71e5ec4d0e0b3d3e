// Timed work resumed by the frame loop: timed routines owned by game objects
// and resumptions of asynchronous tasks. Everything runs on the main thread.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace engine {

using ObjectId = std::uint64_t;
inline constexpr ObjectId kNoOwner = 0;
using RoutineId = std::uint64_t;

class Scheduler {
 public:
  // Tolerance when comparing a due time with a frame time.
  static constexpr double kEpsilon = 1e-6;

  Scheduler() = default;
  ~Scheduler();  // destroys the frames of suspended asynchronous tasks
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs `task` once on the first pass whose time is at or after `due`.
  // Work added during a pass waits for the next pass.
  RoutineId schedule(ObjectId owner, double due, std::function<void()> task);
  // Resumes a suspended coroutine at `due`; the scheduler owns its frame until then.
  RoutineId scheduleResume(double due, std::coroutine_handle<> handle, ObjectId owner = kNoOwner);

  // Cancelling a resumption destroys the coroutine's frame.
  void cancel(RoutineId id);
  void cancelOwner(ObjectId owner);
  std::size_t pendingCount() const { return entries_.size(); }
  // Due time of the earliest entry; infinity when none.
  double nextDue() const;
  std::size_t pendingCountFor(ObjectId owner) const;

  // Runs everything due at `now` that was scheduled before this call.
  void runDue(double now);

 private:
  struct Entry {
    ObjectId owner = kNoOwner;
    std::function<void()> task;
    std::coroutine_handle<> handle;
  };
  using Key = std::pair<double, RoutineId>;
  std::map<Key, Entry> entries_;
  std::map<RoutineId, double> dueById_;
  RoutineId nextId_ = 1;
};

}  // namespace engine
