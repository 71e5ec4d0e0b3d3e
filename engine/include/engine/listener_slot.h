// The single listener of a service (sounds, analytics calls, host calls): set
// returns an id, and remove with that id clears the slot unless another
// listener was set since. Main thread.
#pragma once

#include <functional>
#include <utility>

namespace engine {

// Ids of every listener slot, unique in the process, so that an id kept past
// a change of service never removes the listener of another one.
inline int nextListenerId() {
  static int next = 0;
  return ++next;
}

template <class... Args>
class ListenerSlot {
 public:
  using Listener = std::function<void(Args...)>;

  // Replaces the listener; an empty one clears the slot and gets id 0.
  int set(Listener listener) {
    listener_ = std::move(listener);
    id_ = listener_ ? nextListenerId() : 0;
    return id_;
  }
  void remove(int id) {
    if (id == 0 || id != id_) return;
    listener_ = nullptr;
    id_ = 0;
  }
  // Tells the listener, which may remove or replace itself meanwhile.
  void notify(Args... args) const {
    if (!listener_) return;
    Listener listener = listener_;
    listener(args...);
  }

 private:
  Listener listener_;
  int id_ = 0;
};

}  // namespace engine
