#include "engine/async.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

void AsyncTask::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    logError(std::string("asynchronous task failed: ") + e.what());
  } catch (...) {
    logError("asynchronous task failed");
  }
  std::terminate();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) const {
  Engine& engine = Engine::current();
  engine.scheduler().scheduleResume(engine.time() + seconds, handle);
}

}  // namespace engine
