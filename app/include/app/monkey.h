// Random play for soak runs: taps and drags on what is shown and touchable,
// weighted towards what moves a level on (picking props up, dropping backpack
// items on the room's targets, untried ones first), with the game's invariants
// checked after every event.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/level_visits.h"
#include "engine/random.h"
#include "ui/ui.h"

namespace levels {
class LevelController;
}

namespace app {

class Monkey {
 public:
  // `seed` chooses the events; the session's own random source is its own.
  Monkey(GameSession& session, std::uint64_t seed, std::ostream& out);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Starts the game and plays `events` events. 0 with a line of what the run
  // reached; 1 after "driver: error: monkey seed S event K: ..." and the last
  // events when an invariant broke or the game failed.
  int run(std::uint64_t events);

 private:
  struct Choice;
  void playEvent();
  // The choices of a level: taps in the room, on the arrows, on the heads-up
  // display and on dialogs, and drags from the backpack.
  void addLevelChoices(std::vector<Choice>& choices, const std::vector<std::shared_ptr<ui::Object>>& taps,
                       const std::vector<std::shared_ptr<ui::Object>>& drops,
                       const levels::LevelController& level);
  // Adds the candidates, which share `total`; with `novelty` untried ones weigh more.
  void share(std::vector<Choice>& choices, double total, std::vector<Choice> candidates, bool novelty);
  const Choice& pick(const std::vector<Choice>& choices);
  Choice tapOn(const ui::Object& object);
  Choice dragOnto(const ui::Object& entry, const std::string& onto, ui::Point to);
  ui::Point anywhere();
  // Blames the last events of a visit that just ended in a failure.
  void learn(const LevelVisits::Tally& before);
  void note(const std::string& line);
  double uniform();
  void settle(double minSeconds, double maxSeconds);
  int fail(std::uint64_t event, const std::string& what);

  GameSession& session_;
  std::uint64_t seed_;
  std::ostream& out_;
  engine::Random random_;
  std::unique_ptr<LevelVisits> visits_;
  std::deque<std::string> recent_;  // the last events and log lines, for a failure
  int logSink_ = 0;
  std::uint64_t event_ = 0;
  std::uint64_t visitSeen_ = 0;
  bool collector_ = false;  // this visit collects before it uses items
  // Taps and drops tried during the current level visit (or menu stay), by path.
  std::set<std::string> tried_;
  // The last events of the level visit, and the weight factor of events that came before failures.
  std::deque<std::string> visitEvents_;
  std::map<std::string, double> blame_;
};

}  // namespace app
