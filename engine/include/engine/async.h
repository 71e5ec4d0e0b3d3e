// Asynchronous tasks owned by nothing: a coroutine runs synchronously up to
// its first wait, then resumes on the main thread from the frame loop. It
// survives scene loads and may loop for ever.
//
//   engine::AsyncTask loop() { for (;;) { work(); co_await engine::waitMilliseconds(1000); } }
#pragma once

#include <coroutine>
#include <exception>

namespace engine {

struct AsyncTask {
  struct promise_type {
    AsyncTask get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // A FatalError goes on to whoever resumed the task (the frame loop's
    // caller); any other exception ends the program.
    void unhandled_exception();
  };
};

// Awaitable wait measured from the current frame time of Engine::current().
struct WaitAwaiter {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const noexcept {}
};

inline WaitAwaiter waitMilliseconds(int milliseconds) { return WaitAwaiter{milliseconds / 1000.0}; }
inline WaitAwaiter waitSeconds(double seconds) { return WaitAwaiter{seconds}; }

}  // namespace engine
