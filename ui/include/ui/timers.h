// ui::Timers: keyed frame timers on the toolkit's frame clock, owned by no
// scene. Callbacks run on the main thread from the engine's frame hook.
#pragma once

#include <functional>
#include <string>

namespace ui {

class Timers {
 public:
  using Callback = std::function<void()>;
  // Runs `callback` every `interval` seconds (at most once a frame), `repeat`
  // times (0: for ever). Adding an existing key restarts that timer with a
  // fresh period and the new callback; different keys always run separately.
  // An empty key makes a new unique one. Returns the key.
  static std::string add(double interval, int repeat, std::string key, Callback callback);
  static void remove(const std::string& key);
  static bool exists(const std::string& key);
  static std::size_t count();
  // For tests: removes every timer.
  static void clear();
};

}  // namespace ui
