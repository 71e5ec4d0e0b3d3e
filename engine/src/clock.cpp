/*
 * Counts seconds from construction on the steady clock, which changes to the system time cannot
 * move.
 */
#include "engine/clock.h"

namespace engine {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
