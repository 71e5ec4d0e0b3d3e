// The frame loop, clocks and application settings.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "engine/engine.h"
#include "engine/host_bridge.h"
#include "engine/log.h"

namespace engine {
namespace {

TEST(FrameLoop, VirtualFramesAreSixtiethsAndExact) {
  Engine engine;
  engine.advance(1.0);
  EXPECT_EQ(engine.frameCount(), 60);
  EXPECT_DOUBLE_EQ(engine.time(), 1.0);
  // 0.05 s is exactly three frames; rounding up must not turn floating-point error into a fourth.
  engine.advance(0.05);
  EXPECT_EQ(engine.frameCount(), 63);
  engine.advance(0.016);  // less than a frame still takes one frame
  EXPECT_EQ(engine.frameCount(), 64);
  engine.advance(0);
  EXPECT_EQ(engine.frameCount(), 64);
}

TEST(FrameLoop, AdvanceRefusesTheSystemClock) {
  Engine engine(std::make_unique<SystemClock>());
  // The system clock moves by itself, so it cannot be advanced by a given amount; tick() still
  // runs a frame on it.
  EXPECT_THROW(engine.advance(1), std::logic_error);
  engine.tick();
  EXPECT_GE(engine.realtimeSinceStartup(), engine.time());
}

TEST(FrameLoop, ApplicationKnowsVersionAndDefaults) {
  Engine engine;
  EXPECT_FALSE(engine.application().version.empty());
  EXPECT_EQ(engine.application().platform, Platform::Desktop);
  EXPECT_EQ(engine.application().targetFrameRate, 60);
  engine.application().multiTouchEnabled = false;
  EXPECT_FALSE(engine.application().multiTouchEnabled);
}

TEST(FrameLoop, PlatformNamesRoundTrip) {
  for (Platform p : {Platform::Android, Platform::IPhone, Platform::Desktop}) {
    // The flag starts with the opposite of the expected value here and below, so parsePlatform()
    // must write it on success and on failure alike.
    bool ok = false;
    EXPECT_EQ(parsePlatform(toString(p), &ok), p);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(parsePlatform("windows", &ok), Platform::Desktop);
  EXPECT_FALSE(ok);
}

TEST(FrameLoop, NewestEngineIsCurrentUntilDestroyed) {
  Engine outer;
  {
    Engine inner;
    EXPECT_EQ(&Engine::current(), &inner);
  }
  EXPECT_EQ(&Engine::current(), &outer);
}

TEST(FrameLoop, EngineDestroyedOutOfOrderLeavesTheLaterOneCurrentAndIsLogged) {
  LogRecorder recorder;
  Engine outer;
  auto middle = std::make_unique<Engine>();
  auto inner = std::make_unique<Engine>();
  // The engine destroyed here is neither the newest nor the oldest. The current engine must stay
  // the inner one, and the destroyed one must also leave the chain, or the next fallback would
  // reach a dead engine.
  middle.reset();
  EXPECT_TRUE(recorder.contains(LogLevel::Error, "destroyed before an engine constructed after it"));
  EXPECT_EQ(&Engine::current(), inner.get());
  inner.reset();  // falls back past the engine that is gone
  EXPECT_EQ(&Engine::current(), &outer);
}

TEST(FrameLoop, FrameHooksRunEachFrameAndCanBeRemovedWhileRunning) {
  Engine engine;
  int a = 0, b = 0;
  int idB = 0;
  // The first hook takes idB by reference because the id is known only after the second hook is
  // added. It removes that hook in the first frame before it has run, then repeats the removal in
  // the other five frames, which must be harmless.
  engine.addFrameHook([&] {
    ++a;
    engine.removeFrameHook(idB);
  });
  idB = engine.addFrameHook([&] { ++b; });
  engine.advance(0.1);
  EXPECT_EQ(a, 6);
  EXPECT_EQ(b, 0);
}

// When the next frame has work, so that a window may sleep until then.
TEST(FrameLoop, NextWorkTimeIsTheEarliestWorkOfAnyKind) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::function<void(Engine&)> add;
    double due;  // seconds after the frame time once added
  };
  struct Host : Component {};
  const Case cases[] = {
      {"nothing", [](Engine&) {}, kNever},
      {"a routine", [](Engine& e) { e.createObject("o").addComponent<Host>(); e.tick();
                                    // The tick before this runs the component's pending start;
                                    // otherwise that start would be the earliest work, due at
                                    // once, and hide the routine's 2 s.
                                    e.findObject("o")->getComponent<Host>()->startRoutine(2, [] {}); }, 2},
      {"a sequence step", [](Engine& e) {
         Sequence s;
         s.appendInterval(1.5).appendCallback([] {}).appendInterval(3);
         e.playSequence(std::move(s));
       }, 1.5},
      {"a host callback", [](Engine& e) { e.host().post("o", "m", "", 0.75); e.tick(); }, 0.75},
      {"a hook's own work", [](Engine& e) { e.addFrameHook([] {}, [] { return 4.0; }); }, 4},
      {"a hook without work of its own", [](Engine& e) { e.addFrameHook([] {}); }, kNever},
      {"a start still to run", [](Engine& e) { e.createObject("o").addComponent<Host>(); }, 0},
  };
  for (const Case& c : cases) {
    Engine engine;
    c.add(engine);
    const double due = engine.nextWorkTime();
    // Infinity is compared directly, because a difference of two infinities is not a number and
    // cannot be checked against a tolerance.
    if (c.due == kNever) {
      EXPECT_EQ(due, kNever) << c.what;
    } else {
      EXPECT_NEAR(due - engine.time(), c.due, 1e-9) << c.what;
    }
  }
}

TEST(FrameLoop, NextWorkTimeMovesOnOnceTheWorkHasRun) {
  Engine engine;
  Sequence s;
  s.appendInterval(0.5).appendCallback([] {}).appendInterval(0.5).appendCallback([] {});
  engine.playSequence(std::move(s));
  // The result is a time on the engine's clock and not a wait: after half a second the second
  // callback is reported at 1.0, and with nothing left the answer is infinity.
  EXPECT_NEAR(engine.nextWorkTime(), 0.5, 1e-9);
  engine.advance(0.5);
  EXPECT_NEAR(engine.nextWorkTime(), 1.0, 1e-9);
  engine.advance(0.5);
  EXPECT_EQ(engine.nextWorkTime(), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace engine
