// Game objects, components, their steps, persistence and scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

// Shared by the Recorder components of one test, so the order of its entries is the order of the
// steps across objects. It outlives the test and has to be cleared before the next.
std::vector<std::string> journal;

// Writes each step into the journal as tag.step, so one comparison checks which steps ran, for
// which object and in what order.
struct Recorder : Component {
  explicit Recorder(std::string tag) : tag(std::move(tag)) {}
  void awake() override { journal.push_back(tag + ".awake"); }
  void start() override { journal.push_back(tag + ".start"); }
  void update() override { journal.push_back(tag + ".update"); }
  void onDestroy() override { journal.push_back(tag + ".destroy"); }
  std::string tag;
};

// Has no behaviour; it serves as a second type to look up and as a plain owner for guarded
// callbacks.
struct Sibling : Component {};

// A process-wide singleton that survives scene loads: the first copy claims
// the instance, a later copy removes its own object.
struct PersistentSingleton : Component {
  static PersistentSingleton* instance;
  // A later copy destroys its object while still inside its own awake(), so it must return before
  // it could take over the instance. The first copy marks its object persistent; without that, the
  // next scene load would destroy it and leave the pointer dangling.
  void awake() override {
    if (instance && instance != this) {
      gameObject().destroy();
      return;
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
  }
};
PersistentSingleton* PersistentSingleton::instance = nullptr;

class GameObjects : public ::testing::Test {
 protected:
  // The static instance would otherwise point at a component of the previous test's engine, which
  // is gone, and the first copy of this test would remove itself.
  void SetUp() override {
    journal.clear();
    PersistentSingleton::instance = nullptr;
  }
  Engine engine;
};

TEST_F(GameObjects, SceneRunsEveryCreationStepBeforeAnyStart) {
  engine.registerScene("A", [](SceneContext& ctx) {
    ctx.engine().createObject("one").addComponent<Recorder>("one");
    ctx.engine().createObject("two").addComponent<Recorder>("two");
  });
  engine.loadScene("A");
  // loadScene() runs the start steps too before it returns, but only after both objects have
  // awoken, so a start() may look up objects created later in the same scene. Updates wait for the
  // next tick.
  EXPECT_EQ(journal, (std::vector<std::string>{"one.awake", "two.awake", "one.start", "two.start"}));
  EXPECT_EQ(engine.activeSceneName(), "A");
  journal.clear();
  engine.tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"one.update", "two.update"}));
}

TEST_F(GameObjects, ComponentAddedDuringPlayAwakesAtOnceAndStartsNextFrame) {
  auto& object = engine.createObject("late");
  object.addComponent<Recorder>("late");
  // Outside a scene load, awake() runs inside addComponent(), while start() waits for the next
  // tick and comes just before the first update.
  EXPECT_EQ(journal, (std::vector<std::string>{"late.awake"}));
  engine.tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"late.awake", "late.start", "late.update"}));
}

TEST_F(GameObjects, FindsSiblingComponent) {
  auto& object = engine.createObject("o");
  auto& recorder = object.addComponent<Recorder>("r");
  auto& sibling = object.addComponent<Sibling>();
  EXPECT_EQ(recorder.getComponent<Sibling>(), &sibling);
  EXPECT_EQ(sibling.getComponent<Recorder>(), &recorder);
  // The lookup stays within the component's own object: a Recorder exists elsewhere in the engine,
  // but this object has none, so the result is null.
  EXPECT_EQ(engine.createObject("other").addComponent<Sibling>().getComponent<Recorder>(), nullptr);
}

TEST_F(GameObjects, DestroyTakesEffectAtOnce) {
  auto& object = engine.createObject("o");
  auto& recorder = object.addComponent<Recorder>("o");
  EXPECT_FALSE(recorder.aliveToken().expired());
  int ran = 0;
  recorder.startRoutine(0.1, [&] { ++ran; });
  object.destroy();
  object.destroy();  // idempotent
  EXPECT_EQ(journal, (std::vector<std::string>{"o.awake", "o.destroy"}));
  EXPECT_EQ(engine.findObject("o"), nullptr);
  // The component is read through its reference after destroy(), so its memory must stay in place
  // at least until here, although the object can no longer be found and its token has expired.
  EXPECT_TRUE(recorder.aliveToken().expired());
  // One second is well past the 0.1 s routine, so a routine that had survived its owner would have
  // run.
  engine.advance(1);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(journal.size(), 2u);  // no start, no update
}

TEST_F(GameObjects, SceneLoadDestroysOnlyNonPersistentObjectsAndCancelsTheirRoutines) {
  int sceneRoutine = 0, persistentRoutine = 0;
  engine.registerScene("Entry", [&](SceneContext& ctx) {
    auto& keep = ctx.engine().createObject("keep");
    keep.dontDestroyOnLoad();
    keep.addComponent<Recorder>("keep").startRoutine(0.5, [&] { ++persistentRoutine; });
    ctx.engine().createObject("drop").addComponent<Recorder>("drop").startRoutine(0.5, [&] {
      ++sceneRoutine;
    });
  });
  engine.registerScene("Main", [](SceneContext&) {});
  engine.loadScene("Entry");
  // The second load happens before any time passes, so both 0.5 s routines are still waiting. Only
  // the persistent object's routine goes on, and it runs once although the second that follows
  // would hold two periods.
  engine.loadScene("Main");
  engine.advance(1);
  EXPECT_EQ(sceneRoutine, 0);
  EXPECT_EQ(persistentRoutine, 1);
  EXPECT_NE(engine.findObject("keep"), nullptr);
  EXPECT_EQ(engine.findObject("drop"), nullptr);
}

TEST_F(GameObjects, PersistentSingletonRuleKeepsTheFirstCopy) {
  engine.registerScene("Entry", [](SceneContext& ctx) {
    ctx.engine().createObject("first").addComponent<PersistentSingleton>();
    ctx.engine().createObject("second").addComponent<PersistentSingleton>();
  });
  engine.registerScene("Main", [](SceneContext&) {});
  engine.loadScene("Entry");
  auto* first = PersistentSingleton::instance;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "first");
  EXPECT_EQ(engine.findObject("second"), nullptr);
  engine.loadScene("Main");
  // Both objects of the scene are created anew and both find the instance taken, so one object is
  // left in the engine and not three.
  engine.loadScene("Entry");  // loading the entry again makes a copy that removes itself
  EXPECT_EQ(PersistentSingleton::instance, first);
  EXPECT_EQ(engine.objects().size(), 1u);
}

TEST_F(GameObjects, SceneLoadFromASequenceCallbackHappensInsideThatFrame) {
  engine.registerScene("Entry", [](SceneContext&) {});
  engine.registerScene("Main", [](SceneContext& ctx) {
    ctx.engine().createObject("menu").addComponent<Recorder>("menu");
  });
  engine.loadScene("Entry");
  bool menuStandingAtRemoval = false;
  Sequence sequence;
  // The load runs inside a sequence step. The sequence belongs to the engine and not to the scene,
  // so its next step, 0.05 s or three frames later, still comes and can look at the new scene.
  sequence.appendInterval(1).appendCallback([&] { engine.loadScene("Main"); });
  sequence.appendInterval(0.05).appendCallback([&] {
    menuStandingAtRemoval = engine.findObject("menu") != nullptr && engine.activeSceneName() == "Main";
  });
  engine.playSequence(std::move(sequence));
  engine.advance(1.0);
  EXPECT_EQ(engine.activeSceneName(), "Main");
  // The new object has awoken and started within the frame of the load, but no update is expected
  // in that frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"menu.awake", "menu.start"}));
  engine.advance(0.05);
  EXPECT_TRUE(menuStandingAtRemoval);
}

TEST_F(GameObjects, UnknownSceneIsLoggedAndChangesNothing) {
  engine.registerScene("Entry", [](SceneContext& ctx) { ctx.engine().createObject("x"); });
  engine.loadScene("Entry");
  LogRecorder log;
  engine.loadScene("Nowhere");
  // The tick gives a load put off to the next frame a chance to do harm before the old scene is
  // checked.
  engine.tick();
  EXPECT_TRUE(log.contains(LogLevel::Error, "Nowhere"));
  EXPECT_EQ(engine.activeSceneName(), "Entry");
  EXPECT_NE(engine.findObject("x"), nullptr);
}

TEST_F(GameObjects, SceneConfigurationCanBeOverridden) {
  struct Flags : Component {
    bool clear = false;
    double wait = 0;
    std::string language;
  };
  Flags* flags = nullptr;
  engine.registerScene("Entry", [&](SceneContext& ctx) {
    flags = &ctx.engine().createObject("c").addComponent<Flags>();
    flags->clear = ctx.flag("needClearCatch", false);
    flags->wait = ctx.number("waitTime", 3);
    flags->language = ctx.text("CurrentLanguage", "textChinese");
  });
  // A bare key applies to whichever scene asks, a key with a scene name in front only to that
  // scene. Values are stored as text and converted by the getter: "true" to a flag, "5" to a
  // number.
  engine.sceneConfig().set("needClearCatch", "true");
  engine.sceneConfig().set("Entry.waitTime", "5");
  engine.sceneConfig().set("Other.CurrentLanguage", "english");
  engine.loadScene("Entry");
  EXPECT_TRUE(flags->clear);
  EXPECT_DOUBLE_EQ(flags->wait, 5);
  // The only value set for this key belongs to another scene, so the default given to ctx.text()
  // stands.
  EXPECT_EQ(flags->language, "textChinese");
}

TEST_F(GameObjects, SceneLoadedListenersHearEachLoad) {
  std::vector<std::string> loaded;
  // The listener is added once and stays on: it hears both loads, in order and with the name of
  // the scene loaded.
  engine.addSceneLoadedListener([&](const std::string& name) { loaded.push_back(name); });
  engine.registerScene("A", [](SceneContext&) {});
  engine.registerScene("B", [](SceneContext&) {});
  engine.loadScene("A");
  engine.loadScene("B");
  EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(GameObjects, GuardedCallbacksDoNothingOnceTheObjectIsDestroyed) {
  auto& owner = engine.createObject("owner").addComponent<Sibling>();
  std::vector<std::string> calls;
  auto task = owner.guarded([&] { calls.push_back("task"); });
  std::function<void(std::string, std::string)> drop = owner.guarded(
      [&](std::string dragged, std::string target) { calls.push_back(dragged + " on " + target); });
  // Calling an empty std::function throws, so the guarded wrapper has to accept an empty callback
  // and do nothing when called.
  auto empty = owner.guarded(std::function<void()>());
  task();
  drop("kouzhao", "boy");
  empty();
  owner.gameObject().destroy();
  // The wrappers outlive their owner. These calls must not reach the lambdas, so the list keeps
  // the two entries made before the destruction.
  task();
  drop("kouzhao", "boy");
  EXPECT_EQ(calls, (std::vector<std::string>{"task", "kouzhao on boy"}));
}

TEST_F(GameObjects, RemovedSceneLoadedListenersHearNoMoreEvenDuringTheLoad) {
  std::vector<std::string> heard;
  int second = 0;
  // The first listener takes the second's id by reference, as it is assigned only below. Removal
  // must count at once within the running round of calls; a round over an unchecked copy of the
  // list would still call the second.
  const int first = engine.addSceneLoadedListener([&](const std::string& name) {
    heard.push_back("first " + name);
    engine.removeSceneLoadedListener(second);
  });
  second = engine.addSceneLoadedListener([&](const std::string& name) { heard.push_back("second " + name); });
  engine.registerScene("A", [](SceneContext&) {});
  engine.loadScene("A");
  engine.removeSceneLoadedListener(first);
  engine.loadScene("A");
  EXPECT_EQ(heard, (std::vector<std::string>{"first A"}));
}

}  // namespace
}  // namespace engine
