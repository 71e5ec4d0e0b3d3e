// Delayed calls as tween sequences: an interval, then the callback.
#pragma once

#include <functional>

namespace shell {

// The short deferral the shell uses to run work on a later frame.
inline constexpr double kDeferredStep = 0.016;

void callLater(double seconds, std::function<void()> callback);

}  // namespace shell
