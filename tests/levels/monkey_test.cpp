// The random-input soak: what it counts of a level visit, each invariant it
// watches failing when the game breaks it, and runs that repeat by seed.
#include "app/monkey.h"

#include <functional>
#include <set>
#include <sstream>

#include "UIVelmora/UI_UIWin.h"
#include "app/level_visits.h"
#include "level_fixture.h"

using shell::Prefs;

namespace {

// Collects n90, drops it on n89, then shows and taps n86. The last wait covers the ending's
// transition and the delay before its dialog, so UIWin is already up when the script returns. Both
// users rely on that: one taps its replay button, the other adds a second dialog.
constexpr const char* kClearLevel1 =
    "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\nshow **/Content/n86\n"
    "tap **/Content/n86\nwait 3.5\n";

class LevelVisitsTest : public LevelFixture {
 protected:
  void SetUp() override {
    boot();
    visits_ = std::make_unique<app::LevelVisits>(engine());
  }
  void TearDown() override {
    // The watcher was built on the engine, so it goes before the base fixture tears down.
    visits_.reset();
    LevelFixture::TearDown();
  }
  std::unique_ptr<app::LevelVisits> visits_;
};

TEST_F(LevelVisitsTest, CountsVisitsEndingsClearsAndFullBackpacks) {
  enterLevel(1);
  EXPECT_EQ(visits_->controller(), controller());
  play(kClearLevel1);
  EXPECT_EQ(visits_->check(), "");
  // Replay opens a second visit without a second ending, which is why the tally below ends at two
  // visits but one ending and one clear.
  play("tap #UIWin/btnReplay\nwait 3");
  EXPECT_EQ(visits_->check(), "");
  // Four fillers bring the replayed level's backpack to its limit: this counts as one full
  // backpack and is no violation, while the table below shows five being reported.
  for (const char* filler : {"a", "b", "c", "d"}) addFiller(filler);
  EXPECT_EQ(visits_->check(), "");
  play("tap **/BtnPause\ntap #UIPause/btnBack\nwait 3");
  EXPECT_EQ(visits_->check(), "");
  EXPECT_EQ(visits_->controller(), nullptr);
  const app::LevelVisits::Tally& tally = visits_->tally();
  EXPECT_EQ(tally.visits, 2u);
  EXPECT_EQ(tally.endings, 1u);
  EXPECT_EQ(tally.clears, 1u);
  EXPECT_EQ(tally.fullBackpacks, 1u);
  EXPECT_EQ(tally.levels, (std::set<std::string>{"Level_zhaokouzhao"}));
}

// Declared early because Breakage names the fixture in its function type, while the fixture needs
// Breakage as its parameter type.
class BrokenInvariant;

// One way to break the game and the exact text check() must then return; rewording a message in
// LevelVisits means changing it here too.
struct Breakage {
  const char* name;
  std::function<void(BrokenInvariant&)> breakIt;
  std::string report;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Breakage; without it a failing case is printed as raw bytes.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

// The wrappers are public because the table's lambdas stand outside the class and cannot reach the
// protected play() and addFiller().
class BrokenInvariant : public LevelVisitsTest, public ::testing::WithParamInterface<Breakage> {
 public:
  // What the table below may do in a level.
  void playSteps(const std::string& steps) { play(steps); }
  void fillBackpack(int items) {
    for (int i = 0; i < items; ++i) addFiller("filler" + std::to_string(i));
  }
  // The check the monkey makes after each event, all well so far.
  void checkEvent() { EXPECT_EQ(visits_->check(), ""); }
};

void putOnRoot(const std::shared_ptr<ui::Object>& object) { ui::Root::instance().addChild(object); }

// Each entry must leave its breakage unchecked, since IsReported expects the report from the one
// check that follows. A checkEvent() inside an entry marks a moment that is still allowed.
const Breakage kBreakages[] = {
    {"a fifth backpack item", [](BrokenInvariant& t) { t.fillBackpack(5); }, "the backpack holds 5 items"},
    {"stamina above 100", [](BrokenInvariant&) { Prefs::TiLiNum = 105; }, "stamina is 105"},
    {"stamina below 0", [](BrokenInvariant&) { Prefs::TiLiNum = -5; }, "stamina is -5"},
    {"a second ending",
     [](BrokenInvariant& t) {
       t.playSteps(kClearLevel1);
       putOnRoot(UIVelmora::UI_UIWin::CreateInstance());
     },
     "a second ending in one visit of Level_zhaokouzhao"},
    {"an icon left on the root",
     [](BrokenInvariant& t) {
       auto icon = ui::Packages::createObject("UIVelmora", "kouzhao");
       icon->setName("n90");
       putOnRoot(icon);
       // An icon on the root is accepted while the level stands; it becomes a leftover only once
       // the level has gone.
       t.checkEvent();
       t.playSteps("tap **/BtnPause\ntap #UIPause/btnBack\nwait 3");
     },
     "the level left \"n90\" (item kouzhao) on the root"},
    {"a level dialog put up after the way out",
     [](BrokenInvariant& t) {
       // Half a second after the back button the level is still on its way out, so the dialog is
       // accepted at first and reported after two more seconds.
       t.playSteps("tap **/BtnPause\ntap #UIPause/btnBack\nwait 0.5");
       putOnRoot(UIVelmora::UI_UIWin::CreateInstance());
       t.checkEvent();
       t.playSteps("wait 2");
     },
     "the level left \"UIWin\" (item UIWin) on the root"},
};

TEST_P(BrokenInvariant, IsReported) {
  enterLevel(1);
  // A clean result first ties the later report to the breakage alone.
  ASSERT_EQ(visits_->check(), "");
  GetParam().breakIt(*this);
  EXPECT_EQ(visits_->check(), GetParam().report);
}

// GoogleTest allows only letters, digits and underscores in these names, so "stamina above 100"
// becomes "stamina_above_100". The cast matters because isalnum is undefined for negative char
// values.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenInvariant, ::testing::ValuesIn(kBreakages), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

class MonkeyRun : public LevelFixture {
 protected:
  // A fresh game with every level open, played by the monkey.
  std::string runMonkey(std::uint64_t seed, std::uint64_t events, int& status) {
    // Each run gets its own empty data folder, so no saved progress leaks into the next one. The
    // folder is local, hence the stopGame() before returning.
    testing_support::TempDir data;
    app::Options o = options(engine::Platform::Desktop, "2027-01-01 10:00:00", seed);
    o.dataDir = data.path();
    o.openAllLevels = true;
    stopGame();
    session_ = std::make_unique<app::GameSession>(o, true);
    std::ostringstream out;
    status = app::Monkey(*session_, seed, out).run(events);
    stopGame();
    return out.str();
  }
};

TEST_F(MonkeyRun, PlaysLevelsAndRepeatsBySeed) {
  int status = -1;
  const std::string first = runMonkey(3, 1500, status);
  EXPECT_EQ(status, 0) << first;
  // A result of 0 from rfind with position 0 means the text starts with this prefix.
  EXPECT_EQ(first.rfind("monkey: seed 3: 1500 events in ", 0), 0u) << first;
  EXPECT_EQ(first.find("monkey: seed 3: 1500 events in 0 s"), std::string::npos) << first;
  // The leading space keeps a count such as 10 from matching as 0.
  EXPECT_EQ(first.find(" 0 level visits"), std::string::npos) << first;
  // The whole output is compared, so whatever the monkey prints must depend on the seed and the
  // virtual clock, not on real time.
  EXPECT_EQ(runMonkey(3, 1500, status), first);
  EXPECT_NE(runMonkey(4, 1500, status), first);
}

}  // namespace
