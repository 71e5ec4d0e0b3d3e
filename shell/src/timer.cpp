/*
 * Starts a delayed task on its component; a null component drops it.
 */
#include "shell/timer.h"

namespace shell {

void Timer::Schedule(engine::Component* _behaviour, float delay, Task task) {
  if (!_behaviour) return;
  _behaviour->startRoutine(delay, std::move(task));
}

}  // namespace shell
