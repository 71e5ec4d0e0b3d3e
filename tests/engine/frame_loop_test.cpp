// The frame loop, clocks and application settings.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

TEST(FrameLoop, VirtualFramesAreSixtiethsAndExact) {
  Engine engine;
  engine.advance(1.0);
  EXPECT_EQ(engine.frameCount(), 60);
  EXPECT_DOUBLE_EQ(engine.time(), 1.0);
  engine.advance(0.05);
  EXPECT_EQ(engine.frameCount(), 63);
  engine.advance(0.016);  // less than a frame still takes one frame
  EXPECT_EQ(engine.frameCount(), 64);
  engine.advance(0);
  EXPECT_EQ(engine.frameCount(), 64);
}

TEST(FrameLoop, AdvanceRefusesTheSystemClock) {
  Engine engine(std::make_unique<SystemClock>());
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
  engine.addFrameHook([&] {
    ++a;
    engine.removeFrameHook(idB);
  });
  idB = engine.addFrameHook([&] { ++b; });
  engine.advance(0.1);
  EXPECT_EQ(a, 6);
  EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace engine
