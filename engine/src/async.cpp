/*
 * Binds a coroutine task to the component that starts it, and lets the engine's scheduler resume
 * its timed waits under that component's object id.
 */
#include "engine/async.h"

#include "engine/engine.h"
#include "engine/fatal_error.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

void AsyncTask::promise_type::own(const Component& component) {
  owner = component.gameObject().id();
  engine = &component.engine();
  alive = component.aliveToken();
}

void AsyncTask::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& e) {
    logError(std::string("asynchronous task failed: ") + e.what());
  } catch (...) {
    logError("asynchronous task failed");
  }
  // Reached after logging any exception but FatalError: the process ends, while a FatalError
  // travels on to whoever resumed the coroutine.
  std::terminate();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<AsyncTask::promise_type> handle) const {
  const AsyncTask::promise_type& promise = handle.promise();
  if (promise.owner != kNoOwner && promise.alive.expired()) {
    handle.destroy();  // the owner went while the coroutine ran: it ends here
    return;
  }
  Engine& engine = promise.engine ? *promise.engine : Engine::current();
  double due = engine.time() + seconds;
  if (beatDue != nullptr) {
    // Counts from the last beat so that lateness does not add up: beat 1.0, step 0.5, time 1.02
    // gives 1.5, not 1.52.
    if (*beatDue && **beatDue + seconds > engine.time()) due = **beatDue + seconds;
    *beatDue = due;
  }
  engine.scheduler().scheduleResume(due, handle, promise.owner);
}

}  // namespace engine
