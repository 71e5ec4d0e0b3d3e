// The bridge to the host the game runs in: the game calls a host method by
// name; the host answers by calling a named method, with at most one text, of
// a named persistent object.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/listener_slot.h"

namespace engine {

// The desktop host: calls go nowhere. Subclasses stand in for other hosts.
class HostBridge {
 public:
  using Receiver = std::function<void(const std::string& text)>;

  HostBridge() = default;
  virtual ~HostBridge();
  HostBridge(const HostBridge&) = delete;
  HostBridge& operator=(const HostBridge&) = delete;

  // Calls a host method without arguments or result. Main thread.
  virtual void call(const std::string& method);

  // Makes `method` of `object` callable by the host, replacing an earlier
  // receiver of the same name. Main thread.
  void registerReceiver(const std::string& object, const std::string& method, Receiver receiver);
  void unregisterObject(const std::string& object);
  bool hasReceiver(const std::string& object, const std::string& method) const;

  // Queues a host callback; any thread. The delay counts from the `now` of
  // the next deliverPending.
  void post(const std::string& object, const std::string& method, std::string text = {},
            double delaySeconds = 0);
  // Delivers the due callbacks in due order, equal times in posting order.
  // Callbacks posted while delivering wait for the next call. A callback to
  // an unknown object or method is logged as a warning and dropped. Main
  // thread; the Engine calls it between frames.
  void deliverPending(double now);
  // Callbacks posted and not delivered yet.
  std::size_t pendingCount() const;
  // When the next callback is due: `now` for one posted since the last
  // delivery, infinity when none waits.
  double nextDue(double now) const;

  // Told the name of every host method the game calls (by hosts that make
  // calls). Returns an id for removeCallListener.
  int setCallListener(std::function<void(const std::string& method)> listener);
  void removeCallListener(int id) { callListener_.remove(id); }

 protected:
  void notifyCall(const std::string& method);

 private:
  struct Callback {
    std::string object;
    std::string method;
    std::string text;
    double delay = 0;
  };
  using Key = std::pair<double, std::uint64_t>;  // due time, posting order
  void deliver(const Callback& callback);

  std::map<std::string, std::map<std::string, Receiver>> receivers_;
  ListenerSlot<const std::string&> callListener_;

  mutable std::mutex mutex_;  // guards posted_ and nextOrder_
  std::vector<std::pair<std::uint64_t, Callback>> posted_;  // not yet on the timeline
  std::uint64_t nextOrder_ = 0;
  std::map<Key, Callback> timeline_;  // main thread only
};

// Stands in for the Android host: records the latest calls and answers calls
// by rules, posting callbacks as a phone host would.
class SimulatedAndroidHost final : public HostBridge {
 public:
  // How many of the latest calls calls() keeps, so that a long run stays small.
  static constexpr std::size_t kCallsKept = 256;

  void call(const std::string& method) override;

  // Each call of `method` posts `callback` of `object` with `text` after
  // `delaySeconds`. Several rules for one method all answer, in the order added.
  void answer(const std::string& method, const std::string& object, const std::string& callback,
              std::string text = {}, double delaySeconds = 0);
  void clearAnswers() { rules_.clear(); }

  // The latest host methods called (kCallsKept at most), oldest first.
  std::vector<std::string> calls() const { return {calls_.begin(), calls_.end()}; }

 private:
  struct Rule {
    std::string method;
    std::string object;
    std::string callback;
    std::string text;
    double delay = 0;
  };
  std::deque<std::string> calls_;
  std::vector<Rule> rules_;
};

}  // namespace engine
