// Timed routines, asynchronous tasks and tween sequences on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async.h"
#include "engine/display_clock.h"
#include "engine/engine.h"
#include "engine/fatal_error.h"

namespace engine {
namespace {

// An empty component, there because routines are started on a component and end with its object.
struct Host : Component {};

TEST(TimedRoutines, RunOnTheFirstFrameAtOrAfterTheDelay) {
  struct Case {
    double delay;
    std::int64_t frame;
  };
  // Frames are 1/60 s, about 0.0167 s. A delay of 0.5 falls on frame 30, 0.016 on frame 1, and
  // 0.02 misses frame 1 and runs on frame 2. A delay of exactly 1/60 must not slip to frame 2
  // through rounding, and a delay of 0 still waits for frame 1.
  for (Case c : {Case{0.5, 30}, Case{0.016, 1}, Case{0.0, 1}, Case{1.0 / 60, 1}, Case{0.02, 2}}) {
    Engine engine;
    auto& host = engine.createObject("h").addComponent<Host>();
    std::int64_t ranAt = -1;
    host.startRoutine(c.delay, [&] { ranAt = engine.frameCount(); });
    engine.advance(1);
    EXPECT_EQ(ranAt, c.frame) << "delay " << c.delay;
  }
}

TEST(TimedRoutines, ManyAtOnceRunInDueOrderAndDieWithTheirOwner) {
  Engine engine;
  auto& a = engine.createObject("a").addComponent<Host>();
  auto& b = engine.createObject("b").addComponent<Host>();
  std::vector<std::string> order;
  a.startRoutine(0.3, [&] { order.push_back("a0.3"); });
  a.startRoutine(0.1, [&] { order.push_back("a0.1"); });
  b.startRoutine(0.2, [&] { order.push_back("b0.2"); });
  b.startRoutine(0.1, [&] { order.push_back("b0.1"); });
  // At 0.15 s both 0.1 s routines have run, in the order they were started. The destroy that
  // follows drops b0.2 before it is due, while a0.3 is untouched.
  engine.advance(0.15);
  b.gameObject().destroy();
  engine.advance(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a0.1", "b0.1", "a0.3"}));
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

TEST(TimedRoutines, RoutineStartedByARoutineWaitsForALaterFrame) {
  Engine engine;
  auto& host = engine.createObject("h").addComponent<Host>();
  std::vector<std::int64_t> frames;
  host.startRoutine(0.1, [&] {
    frames.push_back(engine.frameCount());
    // 0.1 s is frame 6. Even with no delay the inner routine waits for frame 7, so a routine that
    // keeps restarting itself cannot trap the loop within one frame.
    host.startRoutine(0, [&] { frames.push_back(engine.frameCount()); });
  });
  engine.advance(0.5);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{6, 7}));
}

TEST(TimedRoutines, CancelById) {
  Engine engine;
  auto& host = engine.createObject("h").addComponent<Host>();
  int ran = 0;
  auto id = host.startRoutine(0.1, [&] { ++ran; });
  engine.scheduler().cancel(id);
  // Cancelling an id that is already cancelled must do nothing.
  engine.scheduler().cancel(id);
  engine.advance(1);
  EXPECT_EQ(ran, 0);
}

// The coroutine keeps references, not copies, so the caller's variables must outlive the last
// frame in which it is resumed. The loop has no exit; it stops when its suspended frame is
// destroyed.
AsyncTask countEverySecond(int& passes, std::vector<double>& times, Engine& engine) {
  for (;;) {
    ++passes;
    times.push_back(engine.time());
    co_await waitMilliseconds(1000);
  }
}

TEST(AsyncTasks, RunSynchronouslyToTheFirstWaitThenLoopForEver) {
  Engine engine;
  int passes = 0;
  std::vector<double> times;
  countEverySecond(passes, times, engine);
  EXPECT_EQ(passes, 1);  // the first pass ran before the call returned
  engine.advance(3);
  // One pass at the call and one each at 1, 2 and 3 s.
  EXPECT_EQ(passes, 4);
  EXPECT_EQ(times, (std::vector<double>{0, 1, 2, 3}));
}  // the suspended frame is freed with the engine (the sanitizer build checks)

// Waits on a shared beat instead of a fixed delay, so a pass that comes late does not push back
// the ones after it.
AsyncTask passEveryBeat(Beat& beat, std::vector<double>& times, Engine& engine) {
  for (;;) {
    times.push_back(engine.time());
    co_await beat.wait();
  }
}

TEST(AsyncTasks, ABeatKeepsTheClockOverLateFramesAndDoesNotMakeUpForAStop) {
  auto owned = std::make_unique<testing_support::DisplayClock>(7);
  // Taken before the move: the engine then owns the clock, but the object stays where it is, so
  // the reference remains good for as long as the engine lives.
  testing_support::DisplayClock& display = *owned;
  Engine engine(std::move(owned));
  Beat beat(1000);
  std::vector<double> times;
  passEveryBeat(beat, times, engine);
  engine.advance(600.5);
  // Each pass comes on the first frame at or after its second, never later.
  constexpr double kLongestFrame = testing_support::DisplayClock::kFrame + 0.004;
  // About 601 passes are expected, at 0 to 600 s. This looser bound just makes sure the loop below
  // has something to check.
  ASSERT_GE(times.size(), 590u);
  for (std::size_t k = 0; k < times.size(); ++k) {
    ASSERT_GE(times[k], static_cast<double>(k) - 1e-6) << "pass " << k;
    // The allowed lateness does not grow with k, so drift cannot hide: a slip of only 5 ms per
    // pass would add up to 3 s by pass 600.
    ASSERT_LT(times[k], k + kLongestFrame) << "pass " << k;
  }

  display.stop(10);
  const std::size_t beforeTheStop = times.size();
  engine.tick();
  ASSERT_EQ(times.size(), beforeTheStop + 1) << "one pass for the ten seconds the process was stopped";
  // After the stop the beat counts from this pass, not from the old whole seconds, so the next
  // five are due 1 to 5 s after it. The extra half second in the advance keeps clear of the sixth.
  const double resumed = times.back();
  engine.advance(5.5);
  ASSERT_EQ(times.size(), beforeTheStop + 1 + 5);
  for (std::size_t k = 1; k <= 5; ++k) {
    EXPECT_GE(times[beforeTheStop + k], resumed + k - 1e-6);
    EXPECT_LT(times[beforeTheStop + k], resumed + k + kLongestFrame);
  }
}

// Draws at 0, 0.5, 1 and 1.5 s and sets `finished` at 2 s, after the fourth wait.
AsyncTask tipCycle(std::vector<int>& draws, bool& finished) {
  for (int i = 0; i < 4; ++i) {
    draws.push_back(i);
    co_await waitMilliseconds(500);
  }
  finished = true;
}

TEST(AsyncTasks, SurviveSceneLoadsAndFinish) {
  Engine engine;
  engine.registerScene("A", [](SceneContext& ctx) { ctx.engine().createObject("screen"); });
  engine.registerScene("B", [](SceneContext&) {});
  engine.loadScene("A");
  std::vector<int> draws;
  bool finished = false;
  tipCycle(draws, finished);
  engine.advance(0.6);
  // At 0.6 s two of the four draws are done. No component owns this coroutine, so clearing scene A
  // must not end it, and the further 2 s take it past its finish at 2 s.
  engine.loadScene("B");
  engine.advance(2);
  EXPECT_EQ(draws, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(finished);
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

// Throws only after a wait, so the error is raised while a frame is being run and not in the call
// that started the task.
AsyncTask failAfterAWait(bool& reached) {
  co_await waitMilliseconds(500);
  reached = true;
  throw FatalError("assets/ui/P/Item.json: broken");
}

TEST(AsyncTasks, AFatalErrorGoesOnToTheFrameLoopsCaller) {
  Engine engine;
  bool reached = false;
  failAfterAWait(reached);
  // Stops short of the 0.5 s wait. The next 0.2 s crosses it, so the error has to come out of that
  // second advance.
  engine.advance(0.4);
  try {
    engine.advance(0.2);
    FAIL() << "no FatalError";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "assets/ui/P/Item.json: broken");
  }
  EXPECT_TRUE(reached);
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}  // the failed task's frame is freed (the sanitizer build checks)

// A component with a coroutine of its own: one pass per second, counted
// outside the component, which may destroy its object at a given pass.
struct Ticker : Component {
  Ticker(int& passes, int destroyAtPass) : passes(passes), destroyAtPass(destroyAtPass) {}
  AsyncTask everySecond() {
    for (;;) {
      // The count is raised before it is compared, so it is at least 1 here and a destroyAtPass of
      // 0 means the object is never destroyed. The body keeps running after destroy() until the
      // wait below.
      if (++passes == destroyAtPass) gameObject().destroy();
      co_await waitSeconds(1);
    }
  }
  // Refers to a counter in the test, which can still be read after the component is gone.
  int& passes;
  int destroyAtPass;
};

// The unnamed Ticker is never used in the body; being the first parameter is what ties the
// coroutine to that component's object.
AsyncTask countFor(Ticker&, int& passes) {
  for (;;) {
    ++passes;
    co_await waitSeconds(1);
  }
}

TEST(AsyncTasks, ACoroutineOfAComponentEndsWithItsObject) {
  Engine engine;
  int passes = 0, counted = 0;
  auto& ticker = engine.createObject("ticker").addComponent<Ticker>(passes, 0);
  ticker.everySecond();
  countFor(ticker, counted);  // a component as first argument owns the coroutine too
  engine.advance(2);
  EXPECT_EQ(passes, 3);
  // One pending wait for each of the two coroutines, both booked under the object's id.
  EXPECT_EQ(engine.scheduler().pendingCountFor(ticker.gameObject().id()), 2u);
  ticker.gameObject().destroy();
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);  // both frames freed (the sanitizer build checks)
  engine.advance(3);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(counted, 3);
}

// The object is destroyed from inside its own coroutine, whose frame cannot be freed while it is
// running. It therefore goes on to its next co_await and ends there, leaving nothing in the
// scheduler.
TEST(AsyncTasks, ACoroutineWhoseObjectGoesWhileItRunsEndsAtItsNextWait) {
  Engine engine;
  int passes = 0;
  engine.createObject("ticker").addComponent<Ticker>(passes, 2).everySecond();
  engine.advance(1);  // pass 2 destroys the object, then waits
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
  engine.advance(3);
  EXPECT_EQ(passes, 2);
}

TEST(AsyncTasks, ACoroutineOfAPersistentComponentSurvivesSceneLoads) {
  Engine engine;
  engine.registerScene("A", [](SceneContext&) {});
  int passes = 0;
  auto& object = engine.createObject("ticker");
  // Has to come before the load, which would otherwise destroy the object and end its coroutine
  // after the first pass.
  object.dontDestroyOnLoad();
  object.addComponent<Ticker>(passes, 0).everySecond();
  engine.loadScene("A");
  engine.advance(2);
  EXPECT_EQ(passes, 3);
}

TEST(TweenSequences, IntervalsAndCallbacksRunInOrderFromTheirStart) {
  Engine engine;
  std::vector<std::pair<std::string, std::int64_t>> calls;
  Sequence s;
  s.appendInterval(1).appendCallback([&] { calls.push_back({"first", engine.frameCount()}); });
  // Intervals add up along the sequence: the second callback is due at 1 + 2.5 = 3.5 s, which is
  // frame 210.
  s.appendInterval(2.5).appendCallback([&] { calls.push_back({"second", engine.frameCount()}); });
  auto id = engine.playSequence(std::move(s));
  EXPECT_TRUE(engine.tweens().isActive(id));
  engine.advance(4);
  EXPECT_EQ(calls, (std::vector<std::pair<std::string, std::int64_t>>{{"first", 60}, {"second", 210}}));
  EXPECT_FALSE(engine.tweens().isActive(id));
}

TEST(TweenSequences, SeveralRunAtOnceAndOutliveScenes) {
  Engine engine;
  engine.registerScene("A", [](SceneContext&) {});
  engine.loadScene("A");
  int a = 0, b = 0;
  Sequence first;
  first.appendInterval(0.5).appendCallback([&] {
    ++a;
    // Loads a scene from inside a callback, while the tweens are being run. The sequence must
    // survive that and not call back a second time.
    engine.loadScene("A");
  });
  Sequence second;
  second.appendInterval(0.016).appendCallback([&] { ++b; });
  engine.playSequence(std::move(first));
  engine.playSequence(std::move(second));
  // A single frame is enough for the 0.016 s sequence, while the 0.5 s one is still waiting.
  engine.advance(1.0 / 60);
  EXPECT_EQ(b, 1);
  engine.advance(1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST(TweenSequences, KilledSequenceNeverCallsBack) {
  Engine engine;
  int calls = 0;
  Sequence s;
  s.appendInterval(1).appendCallback([&] { ++calls; });
  auto id = engine.playSequence(std::move(s));
  engine.advance(0.5);
  // Killed halfway through the interval; the advance after it goes past the 1 s mark, where the
  // callback would have been due.
  engine.tweens().kill(id);
  engine.advance(1);
  EXPECT_EQ(calls, 0);
}

TEST(TweenSequences, CallbackWithoutIntervalRunsOnTheNextFrame) {
  Engine engine;
  int calls = 0;
  Sequence s;
  s.appendCallback([&] { ++calls; });
  engine.playSequence(std::move(s));
  // Playing a sequence runs nothing by itself, even with no interval in front; the first callback
  // comes with the tick.
  EXPECT_EQ(calls, 0);
  engine.tick();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
