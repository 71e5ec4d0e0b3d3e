/*
 * Runs a callback once after a delay in seconds, as a one-step sequence on the current engine.
 */
#include "shell/delay.h"

#include "engine/engine.h"

namespace shell {

void callLater(double seconds, std::function<void()> callback) {
  engine::Sequence sequence;
  sequence.appendInterval(seconds).appendCallback(std::move(callback));
  engine::Engine::current().playSequence(std::move(sequence));
}

}  // namespace shell
