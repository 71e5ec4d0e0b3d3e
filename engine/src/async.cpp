#include "engine/async.h"

#include "engine/engine.h"
#include "engine/fatal_error.h"
#include "engine/log.h"

namespace engine {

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
  std::terminate();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) const {
  Engine& engine = Engine::current();
  engine.scheduler().scheduleResume(engine.time() + seconds, handle);
}

}  // namespace engine
