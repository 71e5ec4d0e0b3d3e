/*
 * Keeps timers in one table, at most one per key, all driven by a single ticker step. Timers::add
 * registers that step when it is not running, and TimerTable::run ends it once the table is empty.
 * Callbacks may add, replace or remove timers during a run, because the run walks a copy and skips
 * timers flagged as removed.
 */
#include "ui/timers.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ticker.h"

namespace ui {

namespace {

struct Timer {
  std::string key;
  double interval = 0;
  int repeat = 0;
  int fired = 0;
  double next = 0;
  Timers::Callback callback;
  bool removed = false;
};

struct TimerTable {
  std::vector<std::shared_ptr<Timer>> timers;
  int step = 0;
  long long nextKey = 1;

  bool run(double now) {
    const auto snapshot = timers;
    for (const auto& timer : snapshot) {
      if (timer->removed || now + 1e-6 < timer->next) continue;
      ++timer->fired;
      // A repeat of 0 never counts as last, so such a timer fires until removed.
      const bool last = timer->repeat > 0 && timer->fired >= timer->repeat;
      if (last) {
        // Dropped before its callback runs, so the callback can add the same key again without the
        // new timer being lost.
        drop(timer);
      } else {
        timer->next += timer->interval;
        // Missed firings are skipped, not caught up: with interval 1, due at 5 and run at 8.2, the
        // next is at 9.2.
        if (timer->next + 1e-6 <= now) timer->next = now + timer->interval;  // at most once a frame
      }
      auto callback = timer->callback;
      if (callback) callback();
    }
    if (timers.empty()) {
      // Zero makes the next add register a new step, as this one ends by returning false.
      step = 0;
      return false;
    }
    return true;
  }

  // Ticker time of the next firing; now when the table has just emptied, so
  // that its step gets the frame that removes it.
  double nextDue() const {
    if (timers.empty()) return 0;
    double due = timers.front()->next;
    for (const auto& timer : timers) due = std::min(due, timer->next);
    return due;
  }

  void drop(const std::shared_ptr<Timer>& timer) {
    timer->removed = true;
    std::erase(timers, timer);
  }
};

// Never destroyed: callbacks may hold objects whose destructors reach the ticker.
TimerTable& table() {
  static TimerTable* t = new TimerTable;
  return *t;
}

}  // namespace

std::string Timers::add(double interval, int repeat, std::string key, Callback callback) {
  auto& t = table();
  if (key.empty()) key = "ui.timer." + std::to_string(t.nextKey++);
  auto& ticker = detail::Ticker::instance();
  const double now = ticker.now();
  auto it = std::find_if(t.timers.begin(), t.timers.end(), [&key](const auto& timer) { return timer->key == key; });
  auto fresh = std::make_shared<Timer>();
  fresh->key = key;
  fresh->interval = std::max(interval, 0.0);
  fresh->repeat = std::max(repeat, 0);
  fresh->next = now + fresh->interval;
  fresh->callback = std::move(callback);
  // A timer with the same key is replaced in its place; the flag stops the old one if a run still
  // holds it in its copy.
  if (it != t.timers.end()) {
    (*it)->removed = true;
    *it = fresh;
  } else {
    t.timers.push_back(fresh);
  }
  if (t.step == 0 || !ticker.has(t.step)) {
    t.step = ticker.add([](double now) { return table().run(now); }, [] { return table().nextDue(); });
  }
  return key;
}

void Timers::remove(const std::string& key) {
  auto& t = table();
  for (auto& timer : t.timers) {
    if (timer->key == key) timer->removed = true;
  }
  std::erase_if(t.timers, [&key](const auto& timer) { return timer->key == key; });
}

bool Timers::exists(const std::string& key) {
  const auto& timers = table().timers;
  return std::any_of(timers.begin(), timers.end(), [&key](const auto& timer) { return timer->key == key; });
}

std::size_t Timers::count() { return table().timers.size(); }

void Timers::clear() {
  // The step itself stays until its next frame finds the table empty; a timer added before then
  // reuses it.
  for (auto& timer : table().timers) timer->removed = true;
  table().timers.clear();
}

}  // namespace ui
