// The listener slots of the services: sounds, analytics calls and host calls.
#include "engine/listener_slot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/analytics.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/host_bridge.h"

namespace engine {
namespace {

using Listener = std::function<void(const std::string&)>;

// One service's slot: how to listen, how to stop, and what makes it tell.
struct Service {
  const char* name;
  // Returns the id that `remove` needs later; a second call on the same engine replaces the first
  // listener.
  std::function<int(Engine&, Listener)> listen;
  std::function<void(Engine&, int)> remove;
  std::function<void(Engine&)> tell;
};

// The table is built on the first call and lives until the program ends, so a Subscriber can hold
// a reference to a row. Rows are also picked by position: `services()[0]` is the audio one.
const std::vector<Service>& services() {
  static const std::vector<Service> table = {
      {"audio", [](Engine& e, Listener l) { return e.audio().setListener(std::move(l)); },
       [](Engine& e, int id) { e.audio().removeListener(id); },
       [](Engine& e) { e.audio().playOneShot("win"); }},
      {"analytics", [](Engine& e, Listener l) { return e.analytics().setListener(std::move(l)); },
       [](Engine& e, int id) { e.analytics().removeListener(id); },
       [](Engine& e) { e.analytics().event("ksbsai"); }},
      {"host", [](Engine& e, Listener l) { return e.host().setCallListener(std::move(l)); },
       [](Engine& e, int id) { e.host().removeCallListener(id); },
       [](Engine& e) { e.host().call("showBanner"); }},
  };
  return table;
}

// An engine whose host reports its calls, as the phone host does.
std::unique_ptr<Engine> engineWithServices() {
  auto engine = std::make_unique<Engine>();
  engine->setHost(std::make_unique<SimulatedAndroidHost>());
  return engine;
}

// Listens while alive and counts what it is told, as the headless driver prints it.
class Subscriber {
 public:
  // The listener holds a reference to `heard`, so the counter must outlive this object.
  Subscriber(Engine& engine, const Service& service, int& heard) : engine_(engine), service_(service) {
    id_ = service.listen(engine, [&heard](const std::string&) { ++heard; });
  }
  // Removal goes through the stored id and engine reference, so the engine must still be alive
  // here. In the tests the engine is declared first and therefore destroyed last.
  ~Subscriber() { service_.remove(engine_, id_); }

 private:
  Engine& engine_;
  const Service& service_;
  int id_ = 0;
};

TEST(ListenerSlots, ASubscriberThatGoesAwayIsNoLongerTold) {
  for (const Service& service : services()) {
    SCOPED_TRACE(service.name);
    auto engine = engineWithServices();
    int heard = 0;
    auto subscriber = std::make_unique<Subscriber>(*engine, service, heard);
    service.tell(*engine);
    EXPECT_EQ(heard, 1);
    subscriber.reset();
    // The listener is gone by now, so this second event must leave the count at 1.
    service.tell(*engine);
    EXPECT_EQ(heard, 1);
  }
}

TEST(ListenerSlots, AnIdRemovesOnlyTheListenerItWasGivenFor) {
  for (const Service& service : services()) {
    SCOPED_TRACE(service.name);
    auto engine = engineWithServices();
    std::vector<std::string> heard;
    const int first = service.listen(*engine, [&](const std::string&) { heard.push_back("first"); });
    const int second = service.listen(*engine, [&](const std::string&) { heard.push_back("second"); });
    EXPECT_NE(first, second);
    service.remove(*engine, first);  // replaced already: keeps the second
    // 0 is the id that `set(nullptr)` returns in the last test, so removing it must not disturb
    // the listener in place.
    service.remove(*engine, 0);
    service.tell(*engine);
    service.remove(*engine, second);
    service.tell(*engine);
    // One entry proves both halves: the stale id and 0 left the second listener in place for the
    // first event, and its own id then took it out before the second.
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
  }
}

TEST(ListenerSlots, IdsDifferAcrossServicesAndEngines) {
  auto a = engineWithServices();
  auto b = engineWithServices();
  int heard = 0;
  const int inA = services()[0].listen(*a, [&](const std::string&) { ++heard; });
  const int inB = services()[0].listen(*b, [&](const std::string&) { ++heard; });
  // Both are the first id their engine's audio slot hands out, so ids counted per slot from the
  // same start would be equal and fail here.
  EXPECT_NE(inA, inB);
  services()[0].remove(*b, inA);  // an id of another engine's slot removes nothing
  services()[0].tell(*b);
  EXPECT_EQ(heard, 1);
}

TEST(ListenerSlots, AListenerMayRemoveItselfWhileTold) {
  ListenerSlot<const std::string&> slot;
  std::vector<std::string> heard;
  int id = 0;
  // `id` is captured by reference because its value is known only after `set` returns. `text` is
  // owned by the closure and read after `remove`, so the slot has to keep the function alive until
  // the call ends.
  id = slot.set([&, text = std::string("kept while it runs")](const std::string& line) {
    slot.remove(id);
    heard.push_back(line + ": " + text);
  });
  slot.notify("one");
  // The listener removed itself during "one", so "two" reaches nobody.
  slot.notify("two");
  EXPECT_EQ(heard, (std::vector<std::string>{"one: kept while it runs"}));
  EXPECT_EQ(slot.set(nullptr), 0);
}

}  // namespace
}  // namespace engine
