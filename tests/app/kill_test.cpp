// The driver as a player's machine runs it, killed with SIGKILL at seeded
// random moments during a first run, a level's ending and a settings change
// (half of the kills timed from outside, half just before a write call of the
// driver picked at random, so that the instants between the writes of one
// commit are hit too), then started again on what it left. After every kill the store must hold
// exactly one of the states that the same run, played whole in this process
// on a store that records every commit, went through: not one from before a
// commit that the killed run had printed past (nothing committed is lost),
// no value the run never stored (nothing is torn), and the first run whole
// or not at all. Then the restarted game must open the store without a word
// and read it as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/driver.h"
#include "app/game_session.h"
#include "child_process.h"
#include "engine/data_dir.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"
#include "shellflows/recording_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing_support::ChildProcess;
using testing_support::killAtWrite;
using Values = RecordingStore::Values;

constexpr const char* kStart = "2027-01-01 10:00:00";
constexpr std::uint32_t kSeed = 20270101;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKillsPerScenario = 5;  // a sanitized run takes ten times as long; the plain build does 80
#else
constexpr int kKillsPerScenario = 80;
#endif
constexpr int kMaxTrialsPerScenario = 4 * kKillsPerScenario;
// Half of the kills come just before a write call picked at random, an eighth
// at any moment of the run, the others during a commit picked at random,
// timed from the output line before it.
constexpr double kAtAWriteShare = 0.5;
constexpr double kAnyMomentShare = 0.125;

struct Scenario {
  const char* name;
  const char* script;
  std::vector<std::string> options;  // besides the data folder and the start time
};

// Each scenario starts from what the one before leaves when it is not killed.
const Scenario kScenarios[] = {
    {"first run", "wait 3\nquit\n", {}},
    // Level 1 from the menu (-5 stamina) to its cleared ending (the record,
    // the next level, +5), then on to the next level (-5).
    {"level ending",
     "wait 3\ntap **/btnStart\nwait 0.5\ntap **/btnStartChapter1\nwait 0.5\n"
     "tap **/glistLevels/[0]\nwait 2.7\n"
     "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\n"
     "show **/Content/n86\ntap **/Content/n86\nwait 3.5\n"
     "tap **/btnNext\nwait 3\nquit\n",
     {}},
    // The clear-cache setting (a wipe and a new first run over that
    // progress), then the volume on the settings screen, which is not saved.
    {"settings change",
     "wait 3\ntap **/btnSetting\nwait 0.5\ndrag #UISeting/sliderYinLiang/grip #UISeting/n71\n"
     "tap #UISeting/btnClose\nwait 0.5\nquit\n",
     {"--clear-cache"}},
};

std::vector<std::string> arguments(const Scenario& scenario, const fs::path& dataDir,
                                   const fs::path& script) {
  std::vector<std::string> args{"--data-dir", dataDir.string(), "--start", kStart};
  args.insert(args.end(), scenario.options.begin(), scenario.options.end());
  args.push_back(script.string());
  return args;
}

// The store's rows as values; a missing file is an empty store.
Values readStore(const fs::path& dataDir) {
  const fs::path file = dataDir / engine::kPreferencesFileName;
  Values values;
  if (!fs::exists(file)) return values;
  for (const auto& [key, row] : testing_support::storeRows(file)) {
    if (row.starts_with("int:")) {
      values[key] = std::stoi(row.substr(4));
    } else {
      values[key] = row.substr(row.find(':') + 1);
    }
  }
  return values;
}

std::string show(const RecordingStore::Value& value) {
  return std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                            : std::get<std::string>(value);
}

std::string shortly(const std::string& text) { return text.size() <= 80 ? text : text.substr(0, 80) + "..."; }

// The keys whose values differ, with both sides (long ones cut short).
std::string difference(const Values& found, const Values& expected) {
  std::set<std::string> keys;
  for (const auto& [key, value] : found) keys.insert(key);
  for (const auto& [key, value] : expected) keys.insert(key);
  std::string text;
  for (const std::string& key : keys) {
    auto a = found.find(key);
    auto b = expected.find(key);
    if (a != found.end() && b != expected.end() && a->second == b->second) continue;
    text += "  " + key + ": found " + (a == found.end() ? "(missing)" : shortly(show(a->second))) +
            ", expected " + (b == expected.end() ? "(missing)" : shortly(show(b->second))) + "\n";
  }
  return text;
}

// The scenario played whole inside this process: every output line and the
// store after every commit, each commit stamped with how much output came before it.
struct Reference {
  std::string output;
  std::vector<RecordingStore::Commit> commits;
};

Reference playWhole(const Scenario& scenario, const Values& before, const fs::path& scratch,
                    const fs::path& script) {
  std::string error;
  auto options = app::parseOptions(arguments(scenario, scratch, script), true, error);
  EXPECT_TRUE(options) << error;
  if (!options) return {};
  std::ostringstream out;  // outlives the session, whose store stamps its commits with it
  app::GameSession session(*options, true);
  auto store =
      std::make_unique<RecordingStore>(before, [&out] { return static_cast<std::size_t>(out.tellp()); });
  const RecordingStore& recording = *store;
  session.engine().setPreferences(std::move(store));
  app::Driver driver(session, out);
  std::ifstream lines(script);
  EXPECT_EQ(driver.run(lines), 0) << out.str();
  return {out.str(), recording.commits()};
}

// When to kill: once the output has reached `after` bytes, between `from`
// and `to` seconds later.
struct KillWindow {
  std::size_t after;
  double from;
  double to;
};

// Wall times and write calls of an uncut run of the driver.
struct Timing {
  double end = 0;                   // seconds from the start to the end
  std::vector<KillWindow> commits;  // around each commit
  long writes = 0;                  // calls that change a file
};

// One scenario as the trials play it.
struct ScenarioRun {
  const Scenario& scenario;
  fs::path from;    // the data folder it starts from
  fs::path script;  // its commands
  fs::path check;   // the restart's commands: every key printed
  Reference reference;
  Timing timing;
};

struct Tally {
  int kills = 0;
  int atAWrite = 0;
  int restarts = 0;
  int untouched = 0;  // found as before the run
  int partway = 0;
  int whole = 0;  // found as after the run
};

class KillTest : public ::testing::Test {
 protected:
  const std::string drive_ = testing_support::programPath("velmora-drive");
  testing_support::TempDir work_;
  std::mt19937 random_{kSeed};
  Values firstRun_;                   // the store after a whole first run
  std::vector<std::string> allKeys_;  // every key a run stores

  fs::path writeScript(const std::string& name, const std::string& text) const {
    return work_.write(name, text);
  }

  // Plays `scenario` uncut on a copy of `from` into `to`, timing the lines
  // around each commit; the output must be the reference's.
  Timing runWhole(const Scenario& scenario, const fs::path& from, const fs::path& to, const fs::path& script,
                  const Reference& reference) {
    {  // a first run of the program from a cold cache would time the trials too late
      const fs::path warmUp = work_.path() / "warm-up";
      fs::copy(from, warmUp, fs::copy_options::recursive);
      ChildProcess(drive_, arguments(scenario, warmUp, script), warmUp / "errors").readAll();
      fs::remove_all(warmUp);
    }
    fs::copy(from, to, fs::copy_options::recursive);
    const fs::path count = work_.path() / "writes";
    const auto start = Clock::now();
    ChildProcess child(drive_, arguments(scenario, to, script), to / "errors",
                       [&] { killAtWrite(0, count); });
    child.readAll();
    EXPECT_EQ(child.exitCode(), 0);
    Timing timing;
    timing.end = std::chrono::duration<double>(Clock::now() - start).count();
    std::ifstream(count) >> timing.writes;
    EXPECT_GT(timing.writes, 0) << "no write calls were counted";
    EXPECT_EQ(child.output(), reference.output) << "the driver does not play as the same run in this process";
    EXPECT_EQ(readStore(to), reference.commits.back().values);
    const auto arrival = [&](std::size_t size) {
      if (size == 0) return 0.0;
      for (const auto& piece : child.arrivals()) {
        if (piece.size >= size) return piece.seconds;
      }
      return timing.end;
    };
    // A commit comes between the line before it and the line after it; one
    // before the first line comes in the last part of the start-up.
    for (std::size_t i = 1; i < reference.commits.size(); ++i) {
      const std::size_t after = reference.commits[i].mark;
      const std::size_t line = reference.output.find('\n', after);
      const double gap = (line == std::string::npos ? timing.end : arrival(line + 1)) - arrival(after);
      timing.commits.push_back({after, after == 0 ? 0.7 * gap : 0, after == 0 ? 1.1 * gap : 1.5 * gap});
    }
    return timing;
  }

  // One kill: the store left behind, then the restart. False after a failure.
  bool killAndCheck(const ScenarioRun& run, const fs::path& trial, Tally& tally, const std::string& label) {
    const Scenario& scenario = run.scenario;
    const Reference& reference = run.reference;
    const Timing& timing = run.timing;
    fs::copy(run.from, trial, fs::copy_options::recursive);
    const double how = std::uniform_real_distribution<double>(0, 1)(random_);
    const bool atAWrite = how < kAtAWriteShare;
    KillWindow moment{0, 0, 1.2 * timing.end};
    if (how >= kAtAWriteShare + kAnyMomentShare) {
      moment =
          timing.commits[std::uniform_int_distribution<std::size_t>(0, timing.commits.size() - 1)(random_)];
    }
    const long write = std::uniform_int_distribution<long>(1, timing.writes)(random_);
    const double delay = std::uniform_real_distribution<double>(moment.from, moment.to)(random_);
    ChildProcess child(drive_, arguments(scenario, trial, run.script), trial / "errors", [&] {
      testing_support::noLeakCheckAtExit();
      if (atAWrite) killAtWrite(write);
    });
    if (!atAWrite) {
      if (!child.readUntilSize(moment.after)) {
        ADD_FAILURE() << label << ": the run ended early\n" << child.output();
        return false;
      }
      std::this_thread::sleep_for(std::chrono::duration<double>(delay));
      child.kill();
    }
    child.readAll();
    if (!child.killed()) {  // it ended before the kill: no trial
      EXPECT_EQ(child.exitCode(), 0) << label;
      fs::remove_all(trial);
      return true;
    }
    ++tally.kills;
    tally.atAWrite += atAWrite;
    const std::string said = testing_support::readBytes(trial / "errors");
    EXPECT_EQ(said, "") << label << ": the killed run said something on its error output";

    // Every commit made before a line that the killed run printed was on disk
    // when it printed it: the store holds that state or a later one.
    const std::string output = child.output().substr(0, child.output().rfind('\n') + 1);
    EXPECT_TRUE(reference.output.starts_with(output)) << label << ": the killed run played otherwise:\n"
                                                      << output;
    std::size_t printedAfter = 0;
    while (printedAfter + 1 < reference.commits.size() &&
           reference.commits[printedAfter + 1].mark < output.size())
      ++printedAfter;

    Values found;
    try {
      found = readStore(trial);
    } catch (const std::exception& error) {
      ADD_FAILURE() << label << ": the store does not open: " << error.what();
      return false;
    }
    std::size_t state = printedAfter;
    while (state < reference.commits.size() && reference.commits[state].values != found) ++state;
    const bool firstRunWhole = std::all_of(firstRun_.begin(), firstRun_.end(),
                                           [&](const auto& entry) { return found.count(entry.first) != 0; });
    const bool firstRunAbsent = std::none_of(
        firstRun_.begin(), firstRun_.end(), [&](const auto& entry) { return found.count(entry.first) != 0; });
    EXPECT_TRUE(firstRunWhole || firstRunAbsent) << label << ": a torn first run\n"
                                                 << difference(found, firstRun_);
    if (state == reference.commits.size()) {
      ADD_FAILURE() << label
                    << ": the store lost a commit or holds a value the run never stored: it is none of "
                    << "the states from commit " << printedAfter << " of " << reference.commits.size() - 1
                    << " on, which the killed run had printed past. Against that state:\n"
                    << difference(found, reference.commits[printedAfter].values)
                    << "The killed run printed:\n"
                    << output;
      return false;
    }
    if (state == 0) {
      ++tally.untouched;
    } else if (state + 1 == reference.commits.size()) {
      ++tally.whole;
    } else {
      ++tally.partway;
    }

    // The restart opens the store without a word and reads it as it was (a
    // store without a first run gets one).
    const Values expected = firstRunAbsent ? firstRun_ : found;
    ChildProcess restart(drive_, {"--data-dir", trial.string(), "--start", kStart, run.check.string()},
                         trial / "restart-errors");
    restart.readAll();
    ++tally.restarts;
    EXPECT_EQ(restart.exitCode(), 0) << label << ": the restart failed\n" << restart.output();
    EXPECT_EQ(testing_support::readBytes(trial / "restart-errors"), "")
        << label << ": the restart was not silent";
    for (const std::string& key : allKeys_) {
      auto value = expected.find(key);
      const std::string line =
          "0.000 pref: " + key + " = " + (value == expected.end() ? "(missing)" : show(value->second)) + "\n";
      EXPECT_NE(restart.output().find(line), std::string::npos)
          << label << ": after the restart, not " << line;
    }
    fs::remove_all(trial);
    return !HasFailure();
  }
};

TEST_F(KillTest, EveryKillLeavesAStateTheRunWentThroughAndTheRestartReadsIt) {
  const auto began = Clock::now();
  fs::path before = work_.path() / "empty";
  fs::create_directories(before);
  std::vector<Tally> tallies;
  for (const Scenario& scenario : kScenarios) {
    const fs::path script = writeScript(std::string(scenario.name) + ".script", scenario.script);
    const Values start = readStore(before);
    const fs::path scratch = work_.path() / "scratch";
    fs::copy(before, scratch, fs::copy_options::recursive);
    const Reference reference = playWhole(scenario, start, scratch, script);
    fs::remove_all(scratch);
    ASSERT_GE(reference.commits.size(), 2u) << scenario.name << " stores nothing";
    if (firstRun_.empty()) firstRun_ = reference.commits.back().values;
    std::set<std::string> keys(allKeys_.begin(), allKeys_.end());
    for (const auto& commit : reference.commits) {
      for (const auto& [key, value] : commit.values) keys.insert(key);
    }
    allKeys_.assign(keys.begin(), keys.end());

    std::string check;
    for (const std::string& key : allKeys_) check += "pref " + key + "\n";
    const fs::path after = work_.path() / (std::string(scenario.name) + " whole");
    const ScenarioRun run{scenario,  before,
                          script,    writeScript(std::string(scenario.name) + ".check", check + "quit\n"),
                          reference, runWhole(scenario, before, after, script, reference)};
    if (HasFailure()) return;

    Tally tally;
    for (int trial = 0; tally.kills < kKillsPerScenario && trial < kMaxTrialsPerScenario; ++trial) {
      const std::string label = std::string(scenario.name) + ", trial " + std::to_string(trial) + " (seed " +
                                std::to_string(kSeed) + ")";
      if (!killAndCheck(run, work_.path() / "trial", tally, label)) return;
    }
    EXPECT_EQ(tally.kills, kKillsPerScenario) << scenario.name << ": most runs ended before their kill";
    tallies.push_back(tally);
    before = after;
  }

  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  int kills = 0;
  int restarts = 0;
  std::string figures;
  for (std::size_t i = 0; i < tallies.size(); ++i) {
    kills += tallies[i].kills;
    restarts += tallies[i].restarts;
    figures += std::string("  ") + kScenarios[i].name + ": " + std::to_string(tallies[i].kills) + " kills (" +
               std::to_string(tallies[i].atAWrite) + " at a write), store found " +
               std::to_string(tallies[i].untouched) + " as before, " + std::to_string(tallies[i].partway) +
               " partway, " + std::to_string(tallies[i].whole) + " as after\n";
  }
  std::printf("kill test: %d kills, %d restarts, %.1f s\n%s", kills, restarts, seconds, figures.c_str());
  RecordProperty("kills", kills);
  RecordProperty("restarts", restarts);
}

}  // namespace
