/*
 * Carries messages from the host to receivers registered by object and method name. post() only
 * stores a message under the lock; deliverPending() gives it a due time, moves it to the timeline
 * and calls the receivers that are due. Their calls therefore happen on the thread that runs
 * deliverPending(). The simulated host answers calls through the same path.
 */
#include "engine/host_bridge.h"

#include <limits>

#include "engine/log.h"

namespace engine {

namespace {

// Tolerance when comparing a due time with the delivery time.
constexpr double kEpsilon = 1e-6;

}  // namespace

HostBridge::~HostBridge() = default;

void HostBridge::call(const std::string&) {}

void HostBridge::registerReceiver(const std::string& object, const std::string& method,
                                  Receiver receiver) {
  receivers_[object][method] = std::move(receiver);
}

void HostBridge::unregisterObject(const std::string& object) { receivers_.erase(object); }

bool HostBridge::hasReceiver(const std::string& object, const std::string& method) const {
  auto found = receivers_.find(object);
  return found != receivers_.end() && found->second.count(method) != 0;
}

void HostBridge::post(const std::string& object, const std::string& method, std::string text,
                      double delaySeconds) {
  double delay = delaySeconds > 0 ? delaySeconds : 0;  // also turns NaN into 0
  std::lock_guard<std::mutex> lock(mutex_);
  posted_.emplace_back(nextOrder_++, Callback{object, method, std::move(text), delay});
}

void HostBridge::deliverPending(double now) {
  std::vector<std::pair<std::uint64_t, Callback>> posted;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping keeps the lock short and leaves it free while receivers run, so they can post
    // again.
    posted.swap(posted_);
  }
  for (auto& [order, callback] : posted) {
    // The delay counts from this delivery, not from the post: a delay of 0.5 picked up at time 10
    // is due at 10.5.
    double due = now + callback.delay;
    // The order number separates messages with equal due times and keeps them in the order of
    // posting.
    timeline_.emplace(Key{due, order}, std::move(callback));
  }

  // Due messages are collected before the first is delivered. What a receiver posts meanwhile
  // waits for the next deliverPending(), even without a delay, so two receivers answering each
  // other cannot hold up the frame.
  std::vector<Callback> due;
  while (!timeline_.empty() && timeline_.begin()->first.first <= now + kEpsilon) {
    due.push_back(std::move(timeline_.begin()->second));
    timeline_.erase(timeline_.begin());
  }
  for (const Callback& callback : due) deliver(callback);
}

double HostBridge::nextDue(double now) const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Posted messages have no due time yet, so the next delivery has to happen now to give them
    // one.
    if (!posted_.empty()) return now;
  }
  return timeline_.empty() ? std::numeric_limits<double>::infinity() : timeline_.begin()->first.first;
}

std::size_t HostBridge::pendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return posted_.size() + timeline_.size();
}

void HostBridge::deliver(const Callback& callback) {
  auto object = receivers_.find(callback.object);
  if (object == receivers_.end()) {
    logWarning("host callback to unknown object '" + callback.object + "' (method '" +
               callback.method + "') ignored");
    return;
  }
  auto method = object->second.find(callback.method);
  if (method == object->second.end()) {
    logWarning("host callback to unknown method '" + callback.method + "' of object '" +
               callback.object + "' ignored");
    return;
  }
  Receiver receiver = method->second;  // a copy: the receiver may unregister itself
  if (receiver) receiver(callback.text);
}

int HostBridge::setCallListener(std::function<void(const std::string& method)> listener) {
  return callListener_.set(std::move(listener));
}

void HostBridge::notifyCall(const std::string& method) { callListener_.notify(method); }

void SimulatedAndroidHost::call(const std::string& method) {
  // Drops the oldest entry, so the record holds at most kCallsKept calls.
  if (calls_.size() == kCallsKept) calls_.pop_front();
  calls_.push_back(method);
  notifyCall(method);
  // Every rule for the method answers, in the order the rules were added; the answers arrive
  // through deliverPending(), not during this call.
  for (const Rule& rule : rules_) {
    if (rule.method == method) post(rule.object, rule.callback, rule.text, rule.delay);
  }
}

void SimulatedAndroidHost::answer(const std::string& method, const std::string& object,
                                  const std::string& callback, std::string text,
                                  double delaySeconds) {
  rules_.push_back({method, object, callback, std::move(text), delaySeconds});
}

}  // namespace engine
