// Timer.Schedule: a task run once after a delay as a timed routine of a host
// component; it does not run when the host's object is destroyed first.
#pragma once

#include <functional>

#include "engine/game_object.h"

namespace shell {

class Timer {
 public:
  using Task = std::function<void()>;
  static void Schedule(engine::Component* _behaviour, float delay, Task task);
};

}  // namespace shell
