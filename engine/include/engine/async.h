// Asynchronous tasks: a coroutine runs synchronously up to its first wait,
// then resumes on the main thread from the frame loop.
//
//   engine::AsyncTask loop() { for (;;) { work(); co_await engine::waitMilliseconds(1000); } }
//
// A coroutine that is a member function of a component (or takes a component
// as its first parameter) belongs to that component's object: when the object
// is destroyed its pending wait is cancelled and its frame freed, so it never
// resumes on a component that is gone. Start it from a step of the component,
// not from its constructor. Any other coroutine is owned by nothing: it
// survives scene loads and may loop for ever.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/scheduler.h"

namespace engine {

class Component;
class Engine;

struct AsyncTask {
  struct promise_type {
    promise_type() = default;
    // Deduced, not converted: g++ 12 neither converts a member coroutine's
    // object to a base class here nor deduces it as a plain class type.
    template <class Owner, class... Args>
    requires std::is_base_of_v<Component, std::remove_cvref_t<Owner>>
    explicit promise_type(Owner& owner, Args&&...) { own(owner); }

    AsyncTask get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // A FatalError goes on to whoever resumed the task (the frame loop's
    // caller); any other exception ends the program.
    void unhandled_exception();

    // Set for a coroutine of a component: the owner's object, its engine and
    // a token that expires when the object is destroyed.
    ObjectId owner = kNoOwner;
    Engine* engine = nullptr;
    std::weak_ptr<const void> alive;

   private:
    void own(const Component& owner);
  };
};

// Awaitable wait measured from the current frame time of the owner's engine
// (Engine::current() for a coroutine owned by nothing); for a Beat, from the
// time its previous wait was due.
struct WaitAwaiter {
  double seconds;
  std::optional<double>* beatDue = nullptr;  // the Beat's last due time, updated here
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<AsyncTask::promise_type> handle) const;
  void await_resume() const noexcept {}
};

inline WaitAwaiter waitMilliseconds(int milliseconds) { return WaitAwaiter{milliseconds / 1000.0}; }
inline WaitAwaiter waitSeconds(double seconds) { return WaitAwaiter{seconds}; }

// The waits of a loop that runs once a period of running time:
//
//   engine::Beat second(1000);  ...  for (;;) { work(); co_await second.wait(); }
//
// Each wait is due one period after the one before was due, so the frames
// that resume it late do not add up over the passes. A wait that would be due
// already (the process was stopped, a frame took a period or more) is due a
// period from now instead: time the loop did not run is not made up for.
class Beat {
 public:
  explicit Beat(int periodMilliseconds) : period_(periodMilliseconds / 1000.0) {}
  WaitAwaiter wait() { return WaitAwaiter{period_, &due_}; }

 private:
  double period_;
  std::optional<double> due_;
};

}  // namespace engine
