// One frame of the loop with many routines and sequences pending.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

struct Host : engine::Component {};

void BM_TickWithPendingWork(benchmark::State& state) {
  const int pending = static_cast<int>(state.range(0));
  engine::Engine engine;
  auto& host = engine.createObject("host").addComponent<Host>();
  // Each pass adds one routine and one sequence, so 1000 gives 500 of each.
  for (int i = 0; i < pending / 2; ++i) {
    // Times from 1e6 up, each different, keep the work waiting, so the ticks measure carrying it,
    // not running callbacks.
    host.startRoutine(1e6 + i, [] {});
    engine::Sequence sequence;
    sequence.appendInterval(1e6 + i).appendCallback([] {});
    engine.playSequence(std::move(sequence));
  }
  for (auto _ : state) engine.tick();
  // Counted after the timed ticks: a value below the argument means some work finished meanwhile.
  state.counters["pending"] = static_cast<double>(engine.scheduler().pendingCount() + engine.tweens().activeCount());
}
BENCHMARK(BM_TickWithPendingWork)->Arg(1000);

}  // namespace
