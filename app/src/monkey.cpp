/*
 * Plays the game with weighted random taps, drags and waits until the number of events is reached
 * or something fails. For each event, playEvent() lists what can be done now, pick() draws one
 * choice by weight, and the choice's action performs it and lets game time pass. The level visits
 * are then checked, and learn() makes the events before a failure ending less likely. All draws
 * come from one generator, so adding, dropping or moving a draw changes the whole run that a seed
 * gives.
 */
#include "app/monkey.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "UIVelmora/UI_UILevel.h"
#include "app/finger.h"
#include "app/level_visits.h"
#include "app/selector.h"
#include "engine/log.h"
#include "levels/level_controller.h"
#include "reachable.h"

namespace app {

namespace {

constexpr double kStartUpSeconds = 3.5;  // logo and loading screen, then the menu
constexpr std::size_t kRecentLines = 16;
constexpr std::uint64_t kSeedMix = 0x6d6f6e6b6579ULL;  // the events' source differs from the game's

// Total weight of each kind of event; a kind's weight is shared by its
// candidates, and an untried candidate of a visit counts kUntried times.
constexpr double kDropOnTarget = 45;  // a backpack item onto a room object
constexpr double kDropOnTrash = 1;
constexpr double kDropOnFloor = 1;
constexpr double kRoomTap = 35;  // props and switches of the room
constexpr double kArrowTap = 8;
constexpr double kOtherHudTap = 1;  // pause, hints, stamina
constexpr double kScreenTap = 30;   // menus and dialogs
constexpr double kTapAnywhere = 1;
constexpr double kShortWait = 2;
constexpr double kLongWait = 1;
constexpr double kUntried = 4;
// In this share of the level visits the monkey collects until the backpack is
// full before it uses items (drops weigh kHoarding as much till then).
constexpr double kCollectorVisits = 0.5;
constexpr double kHoarding = 0.1;
// The buttons of the second chapter's levels weigh less: its placeholder
// levels cannot be cleared and hold two props.
constexpr double kSecondChapter = 0.1;
constexpr const char* kSecondChapterList = "/glistLevels2/";
// An event among the last ones before a failure ending weighs this much less
// in later visits of the same level, so that repeated visits clear it.
constexpr double kFailurePenalty = 0.2;
constexpr std::size_t kBlamedEvents = 4;

// A step of a path: the name, with the index when a sibling has the same name (list entries).
std::string stepOf(const ui::Object& node) {
  // Siblings may share a name, so the child index tells them apart: of two entries named "item",
  // the second becomes "item[1]" if its index is 1. A nameless object goes by "#" and its item
  // name, and gets an index if another sibling is nameless too.
  std::string step = node.name().empty() ? "#" + node.itemName() : node.name();
  const ui::Component* parent = node.parent();
  if (!parent) return step;
  const auto& siblings = parent->children();
  const auto same = std::count_if(siblings.begin(), siblings.end(),
                                  [&](const auto& sibling) { return sibling->name() == node.name(); });
  return same > 1 ? step + "[" + std::to_string(parent->getChildIndex(node)) + "]" : step;
}

std::string pathOf(const ui::Object& object) {
  std::string path;
  // Stops at the node without a container, so the topmost one is not part of the path.
  for (const ui::Object* node = &object; node && node->container(); node = node->container()) {
    path = "/" + stepOf(*node) + path;
  }
  return path;
}

}  // namespace

// The text is more than a log line: it is the key in tried_ and, after the scene name, in blame_.
// Two choices with the same text therefore share their history. The action runs only if the choice
// is picked.
struct Monkey::Choice {
  double weight;
  std::string what;
  std::function<void()> act;
};

Monkey::Monkey(GameSession& session, std::uint64_t seed, std::ostream& out)
    : session_(session),
      seed_(seed),
      out_(out),
      random_(seed ^ kSeedMix),
      visits_(std::make_unique<LevelVisits>(session.engine())) {
  engine::Logger::instance().setStderrEnabled(false);
  // Log lines join the events in the recent lines, so a failure report shows both in the order
  // they happened. The sink holds this, which is why the destructor has to remove it.
  logSink_ = engine::Logger::instance().addSink([this](engine::LogLevel level, const std::string& text) {
    note(std::string(level == engine::LogLevel::Info ? "log" : engine::toString(level)) + ": " + text);
  });
}

Monkey::~Monkey() {
  engine::Logger::instance().removeSink(logSink_);
  engine::Logger::instance().setStderrEnabled(true);
}

double Monkey::uniform() {
  constexpr int kSteps = 1 << 30;
  // A fraction in steps of 1/2^30, which a double holds exactly: a draw of 2^29 gives 0.5.
  return random_.range(0, kSteps) / static_cast<double>(kSteps);
}

// Lets game time pass, not real waiting: settle(0.1, 0.5) with a draw of 0.25 advances the engine
// by 0.2 seconds.
void Monkey::settle(double minSeconds, double maxSeconds) {
  session_.engine().advance(minSeconds + (maxSeconds - minSeconds) * uniform());
}

void Monkey::note(const std::string& line) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f ", session_.engine().time());
  recent_.push_back(stamp + line);
  if (recent_.size() > kRecentLines) recent_.pop_front();
}

int Monkey::fail(std::uint64_t event, const std::string& what) {
  out_ << "driver: error: monkey seed " << seed_ << " event " << event << ": " << what << "\n";
  for (const std::string& line : recent_) out_ << "driver: before it: " << line << "\n";
  out_.flush();
  return 1;
}

int Monkey::run(std::uint64_t events) {
  session_.start();
  session_.engine().advance(kStartUpSeconds);
  for (event_ = 1; event_ <= events; ++event_) {
    // A copy, because the event and the check after it change the counts that learn() compares.
    const LevelVisits::Tally before = visits_->tally();
    try {
      playEvent();
    } catch (const std::exception& error) {
      return fail(event_, std::string("the game failed: ") + error.what());
    }
    // Has to come before learn(): endings and clears are counted inside check(), so learning first
    // would miss the ending this event brought about.
    if (auto problem = visits_->check(); !problem.empty()) return fail(event_, problem);
    learn(before);
  }
  const LevelVisits::Tally& tally = visits_->tally();
  char line[256];
  std::snprintf(
      line, sizeof line,
      "monkey: seed %llu: %llu events in %.0f s of play: %llu level visits to %zu levels, %llu endings, "
      "%llu clears, %llu full backpacks\n",
      static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(events),
      session_.engine().time(), static_cast<unsigned long long>(tally.visits), tally.levels.size(),
      static_cast<unsigned long long>(tally.endings), static_cast<unsigned long long>(tally.clears),
      static_cast<unsigned long long>(tally.fullBackpacks));
  out_ << line;
  out_.flush();
  return 0;
}

// The weight stays 0 until share() sets it. The centre is worked out now and kept by value, so the
// action needs no reference to the object.
Monkey::Choice Monkey::tapOn(const ui::Object& object) {
  return {0, "tap " + pathOf(object), [this, at = centreOnRoot(object)] {
            tapAt(session_.engine(), at);
            settle(0.1, 0.5);
          }};
}

Monkey::Choice Monkey::dragOnto(const ui::Object& entry, const std::string& onto, ui::Point to) {
  return {0, "drag " + pathOf(entry) + " onto " + onto, [this, at = centreOnRoot(entry), to] {
            dragBetween(session_.engine(), at, to);
            settle(0.2, 0.6);
          }};
}

ui::Point Monkey::anywhere() {
  const ui::Root& root = ui::Root::instance();
  return {root.width() * static_cast<float>(uniform()), root.height() * static_cast<float>(uniform())};
}

void Monkey::share(std::vector<Choice>& choices, double total, std::vector<Choice> candidates, bool novelty) {
  const std::string scene = session_.engine().activeSceneName();
  for (Choice& candidate : candidates) {
    // With a total of 30 and three candidates, each gets 10. An untried one rises to 40 if novelty
    // counts, and one blamed once in this scene falls from 10 to 2. The factors multiply, so the
    // kind as a whole can end up above or below its total. An empty list adds nothing.
    double weight = total / static_cast<double>(candidates.size());
    if (novelty && !tried_.count(candidate.what)) weight *= kUntried;
    if (candidate.what.find(kSecondChapterList) != std::string::npos) weight *= kSecondChapter;
    if (auto blamed = blame_.find(scene + " " + candidate.what); blamed != blame_.end())
      weight *= blamed->second;
    candidate.weight = weight;
    choices.push_back(std::move(candidate));
  }
}

void Monkey::addLevelChoices(std::vector<Choice>& choices,
                             const std::vector<std::shared_ptr<ui::Object>>& taps,
                             const std::vector<std::shared_ptr<ui::Object>>& drops,
                             const levels::LevelController& level) {
  ui::Root& root = ui::Root::instance();
  const auto& hud = *level.m_UI;
  std::vector<Choice> roomTaps, arrowTaps, otherHudTaps, screenTaps;
  for (const auto& object : taps) {
    if (level.m_Content && isInside(*object, *level.m_Content)) {
      roomTaps.push_back(tapOn(*object));
    } else if (isInside(*object, *hud.m_BtnLeft) || isInside(*object, *hud.m_BtnRight)) {
      arrowTaps.push_back(tapOn(*object));
    } else if (isInside(*object, hud)) {
      otherHudTaps.push_back(tapOn(*object));
    } else {
      screenTaps.push_back(tapOn(*object));  // a dialog over the room
    }
  }
  std::vector<Choice> onTargets, onTrash, onFloor;
  for (const auto& entry : hud.m_BackPack->children()) {
    // A drag starts at the entry's centre, so an entry that is covered there, say by a dialog,
    // offers no drops.
    if (!entry->isShown() || !entry->draggable() || !reachableAtCentre(root, *entry)) continue;
    // Each pair of entry and target is a candidate of its own: three entries and four room targets
    // make twelve, which share one total.
    for (const auto& target : drops) {
      if (isInside(*target, *hud.m_comTrash)) {
        onTrash.push_back(dragOnto(*entry, "the trash can", centreOnRoot(*target)));
      } else {
        onTargets.push_back(dragOnto(*entry, pathOf(*target), centreOnRoot(*target)));
      }
    }
    onFloor.push_back(dragOnto(*entry, "a random point", anywhere()));
  }
  // Items are used the more readily the fuller the backpack; while collecting
  // hardly at all till it is full, and the room is looked round more.
  const double fill =
      static_cast<double>(hud.m_BackPack->numChildren()) / levels::LevelController::kBackPackSize;
  // Half full, drops on targets weigh 45 * 0.5 = 22.5 in total, but only 2.25 for a collector,
  // whose arrow taps double from 8 to 16. Once the backpack is full, a collector plays like the
  // others.
  const bool hoarding = collector_ && fill < 1;
  const double use = hoarding ? kHoarding : 1;
  share(choices, kRoomTap, std::move(roomTaps), true);
  share(choices, kArrowTap * (hoarding ? 2 : 1), std::move(arrowTaps), false);
  share(choices, kOtherHudTap, std::move(otherHudTaps), false);
  share(choices, kScreenTap, std::move(screenTaps), true);
  share(choices, kDropOnTarget * fill * use, std::move(onTargets), true);
  share(choices, kDropOnTrash * use, std::move(onTrash), false);
  share(choices, kDropOnFloor * use, std::move(onFloor), false);
}

// Walks along the weights laid end to end: with 5, 3 and 2 and a draw of 6, the first is passed, 1
// is left, and the second is chosen. The last choice catches rounding at the end. The list must
// not be empty, and the result refers into it.
const Monkey::Choice& Monkey::pick(const std::vector<Choice>& choices) {
  double total = 0;
  for (const Choice& choice : choices) total += choice.weight;
  double left = uniform() * total;
  for (const Choice& choice : choices) {
    if (left < choice.weight) return choice;
    left -= choice.weight;
  }
  return choices.back();
}

void Monkey::playEvent() {
  // A changed visit count means that a new level has begun: everything in it is untried again, and
  // one draw decides whether this visit collects first.
  if (visits_->tally().visits != visitSeen_) {
    visitSeen_ = visits_->tally().visits;
    tried_.clear();
    collector_ = uniform() < kCollectorVisits;
  }
  const Reachable reachable = findReachable(ui::Root::instance());
  levels::LevelController* level = visits_->controller();
  std::vector<Choice> choices;
  if (level && level->m_UI) {
    addLevelChoices(choices, reachable.taps, reachable.drops, *level);
  } else {
    std::vector<Choice> screenTaps;
    for (const auto& object : reachable.taps) screenTaps.push_back(tapOn(*object));
    share(choices, kScreenTap, std::move(screenTaps), true);
  }
  // These three bypass share(), so novelty and blame do not touch them, and the list is never
  // empty even when nothing can be reached. The random point is drawn for every event, picked or
  // not.
  choices.push_back({kTapAnywhere, "tap a random point", [this, at = anywhere()] {
                       tapAt(session_.engine(), at);
                       settle(0.1, 0.5);
                     }});
  choices.push_back({kShortWait, "wait a moment", [this] { settle(0.5, 1.5); }});
  choices.push_back({kLongWait, "wait a while", [this] { settle(2, 6); }});

  const Choice& chosen = pick(choices);
  tried_.insert(chosen.what);
  if (level) {
    // Stored before the action runs, as the action may load another scene and the event belongs to
    // this one.
    visitEvents_.push_back(session_.engine().activeSceneName() + " " + chosen.what);
    if (visitEvents_.size() > kBlamedEvents) visitEvents_.pop_front();
  }
  // Noted before acting, so that an event which makes the game throw is in the report.
  note("event " + std::to_string(event_) + ": " + chosen.what);
  chosen.act();
}

void Monkey::learn(const LevelVisits::Tally& before) {
  const LevelVisits::Tally& now = visits_->tally();
  // Events of the visit before must not be blamed for an ending in the new one.
  if (now.visits != before.visits) visitEvents_.clear();
  if (now.endings == before.endings || now.clears != before.clears) return;
  for (const std::string& event : visitEvents_) {
    // An existing entry keeps its value, so blame adds up: 1, then 0.2, then 0.04. An event that
    // occurs twice among the last four is lowered twice, and nothing raises it again.
    auto [entry, added] = blame_.emplace(event, 1.0);
    entry->second *= kFailurePenalty;
  }
  visitEvents_.clear();
}

}  // namespace app
