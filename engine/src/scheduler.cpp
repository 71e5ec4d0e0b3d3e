#include "engine/scheduler.h"

#include <limits>
#include <vector>

namespace engine {

Scheduler::~Scheduler() {
  for (auto& [key, entry] : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineId Scheduler::schedule(ObjectId owner, double due, std::function<void()> task) {
  RoutineId id = nextId_++;
  entries_.emplace(Key{due, id}, Entry{owner, std::move(task), {}});
  dueById_[id] = due;
  return id;
}

RoutineId Scheduler::scheduleResume(double due, std::coroutine_handle<> handle, ObjectId owner) {
  RoutineId id = nextId_++;
  entries_.emplace(Key{due, id}, Entry{owner, {}, handle});
  dueById_[id] = due;
  return id;
}

void Scheduler::cancel(RoutineId id) {
  auto it = dueById_.find(id);
  if (it == dueById_.end()) return;
  auto entry = entries_.find(Key{it->second, id});
  if (entry != entries_.end()) {
    if (entry->second.handle) entry->second.handle.destroy();
    entries_.erase(entry);
  }
  dueById_.erase(it);
}

void Scheduler::cancelOwner(ObjectId owner) {
  if (owner == kNoOwner) return;
  std::vector<std::coroutine_handle<>> frames;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner == owner) {
      if (it->second.handle) frames.push_back(it->second.handle);
      dueById_.erase(it->first.second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // Destroyed after the walk: a frame's locals may touch the scheduler as they go.
  for (auto frame : frames) frame.destroy();
}

double Scheduler::nextDue() const {
  return entries_.empty() ? std::numeric_limits<double>::infinity() : entries_.begin()->first.first;
}

std::size_t Scheduler::pendingCountFor(ObjectId owner) const {
  std::size_t n = 0;
  for (const auto& [key, entry] : entries_) n += entry.owner == owner ? 1 : 0;
  return n;
}

namespace {

// An exception out of a resumed task leaves it at its final suspension (see
// AsyncTask), so its frame is freed here before the exception goes on.
void resumeTask(std::coroutine_handle<> handle) {
  try {
    handle.resume();
  } catch (...) {
    handle.destroy();
    throw;
  }
}

}  // namespace

void Scheduler::runDue(double now) {
  const RoutineId limit = nextId_;
  // Entries are ordered by due time, then by id; skip ones added during this pass.
  for (auto it = entries_.begin(); it != entries_.end() && it->first.first <= now + kEpsilon;) {
    if (it->first.second >= limit) {
      ++it;
      continue;
    }
    Entry entry = std::move(it->second);
    dueById_.erase(it->first.second);
    Key key = it->first;
    entries_.erase(it);
    if (entry.handle) {
      resumeTask(entry.handle);
    } else if (entry.task) {
      entry.task();
    }
    // The task may have added or cancelled entries: continue after the key just run.
    it = entries_.upper_bound(key);
  }
}

}  // namespace engine
