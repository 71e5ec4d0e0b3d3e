/*
 * Turns the command line into Options and writes the usage text, both from one table, so an option
 * added there is parsed and described at once. The window and the driver share the table, but the
 * window treats the driver's options as unknown and leaves them out of its usage. Parsing sets
 * defaults first and then applies the arguments from left to right, so a repeated option takes its
 * last value. Only after that are combinations checked, as they depend on the whole line.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>

#include "app/game_files.h"
#include "engine/datetime.h"
#include "engine/random.h"

namespace app {

namespace {

constexpr std::uint64_t kMaxMonkeyEvents = 1000000000;
constexpr std::size_t kHelpColumn = 26;

// Takes an option's value into `options`: empty, or why the value is refused.
using TakeValue = std::string (*)(Options& options, const std::string& value);

// One option of the command line and its line in the usage text. A switch sets
// its flag; an option with a value hands it to `take`.
struct OptionSpec {
  const char* name;
  const char* valueName = nullptr;  // in the usage text ("DIR"); none for a switch
  std::string help;                 // a line break continues it under its first line
  bool driverOnly = false;
  // Each entry sets either this or `take`. parseOptions() looks at the flag first and otherwise
  // calls `take` without a null test, so an entry with neither would crash.
  bool Options::* flag = nullptr;
  TakeValue take = nullptr;
  const char* shortName = nullptr;
};

std::optional<std::uint64_t> wholeNumber(const std::string& text) {
  std::uint64_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be digits: "12x", "-1", an empty text and a number too big for 64 bits
  // are all refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Every option of the window and the driver, in the order of the usage text.
const std::vector<OptionSpec>& optionTable() {
  // Built on the first call and kept for the whole run, so the pointers that findOption() hands
  // out stay valid.
  static const std::vector<OptionSpec> table = {
      {.name = "--data-dir",
       .valueName = "DIR",
       .help = "where saved progress and analytics go",
       .take = [](Options& o, const std::string& v) -> std::string {
         if (v.empty()) return "--data-dir needs a folder";
         o.dataDir = v;
         return {};
       }},
      {.name = "--platform",
       .valueName = "NAME",
       .help = "desktop (default), android or ios (simulated host)",
       .take = [](Options& o, const std::string& v) -> std::string {
         bool ok = false;
         o.platform = engine::parsePlatform(v, &ok);
         return ok ? "" : "unknown platform '" + v + "' (desktop, android or ios)";
       }},
      {.name = "--open-all-levels", .help = "first run opens every level", .flag = &Options::openAllLevels},
      {.name = "--clear-cache", .help = "delete saved progress at start", .flag = &Options::clearCache},
      {.name = "--no-sound", .help = "no sound at all", .flag = &Options::noSound},
      {.name = "--show-fps", .help = "show the frame rate", .flag = &Options::showFps},
      {.name = "--assets",
       .valueName = "DIR",
       .help = "the game's assets folder",
       .take = [](Options& o, const std::string& v) -> std::string {
         o.assetsDir = v;
         return {};
       }},
      {.name = "--seed",
       .valueName = "N",
       .help = "seed of every random draw (default 1)",
       .driverOnly = true,
       .take = [](Options& o, const std::string& v) -> std::string {
         const auto seed = wholeNumber(v);
         if (!seed) return "--seed needs a whole number";
         o.seed = *seed;
         return {};
       }},
      {.name = "--start",
       .valueName = "\"YYYY-MM-DD HH:MM:SS\"",
       .help = std::string("local time at start (default now; for --monkey\n") + kMonkeyStart + ")",
       .driverOnly = true,
       .take = [](Options& o, const std::string& v) -> std::string {
         // Parsed only to test it; what is stored is the text.
         if (!engine::parseLocalDateTime(v)) return "--start needs \"YYYY-MM-DD HH:MM:SS\"";
         o.start = v;
         return {};
       }},
      {.name = "--monkey",
       .valueName = "N",
       .help = "play N random events instead of a script, checking\nthe game's invariants after each",
       .driverOnly = true,
       .take = [](Options& o, const std::string& v) -> std::string {
         const auto events = wholeNumber(v);
         // Zero is refused here, so a set `monkey` always holds at least one event and can be
         // tested as a plain yes or no.
         if (!events || *events < 1 || *events > kMaxMonkeyEvents)
           return "--monkey needs a number of events from 1 to " + std::to_string(kMaxMonkeyEvents);
         o.monkey = *events;
         return {};
       }},
      {.name = "--help", .help = "this text", .flag = &Options::help, .shortName = "-h"},
  };
  return table;
}

const OptionSpec* findOption(const std::string& name, bool driver) {
  for (const OptionSpec& spec : optionTable()) {
    if ((spec.name == name || (spec.shortName != nullptr && spec.shortName == name)) &&
        (driver || !spec.driverOnly))
      return &spec;
  }
  return nullptr;
}

// "  --name VALUE", then the help in its column, each further line of it under the first.
std::string usageLines(const OptionSpec& spec) {
  std::string line = std::string("  ") + spec.name;
  if (spec.valueName != nullptr) line += std::string(" ") + spec.valueName;
  // Pads to the help column but leaves at least two blanks: "  --data-dir DIR" has 16 characters
  // and grows to 26, while the line of --start has 31 and grows to 33.
  line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
  for (const char c : spec.help) line += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
  return line + "\n";
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, bool driver, std::string& error) {
  Options options;
  options.assetsDir = gameFiles().assets;
  options.packageStampsDir = gameFiles().packageStamps;
  // The window has no --seed, so each run draws its own seed. The driver keeps the default, which
  // makes its runs repeatable.
  if (!driver) options.seed = engine::entropySeed();
  for (std::size_t i = 0; i < args.size(); ++i) {
    // "--name=value" is "--name value".
    const std::size_t equals = args[i].starts_with("--") ? args[i].find('=') : std::string::npos;
    const std::string name = args[i].substr(0, equals);
    const OptionSpec* spec = findOption(name, driver);
    // The first word that is no option is the script. A second one falls through to the error
    // below.
    if (spec == nullptr && driver && !name.starts_with("--") && options.script.empty()) {
      options.script = name;
      continue;
    }
    if (spec == nullptr) {
      error = "unknown option '" + args[i] + "'";
      return std::nullopt;
    }
    if (spec->flag != nullptr) {
      // Even an empty value is refused, as in "--no-sound=".
      if (equals != std::string::npos) {
        error = name + " takes no value";
        return std::nullopt;
      }
      options.*(spec->flag) = true;
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = args[i].substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // Takes the next argument whatever it looks like, so "--assets --help" names a folder called
      // "--help". Moving the index on keeps the value from being read as an option.
      value = args[++i];
    } else {
      error = name + " needs a value";
      return std::nullopt;
    }
    // `take` returns an empty text on success, which also leaves `error` empty. A refusal drops
    // all options read so far.
    if (error = spec->take(options, value); !error.empty()) return std::nullopt;
  }
  // A request for help is let through without a script, so that the caller can print the usage.
  if (driver && options.script.empty() && !options.monkey && !options.help) {
    error = "no script given";
    return std::nullopt;
  }
  if (options.monkey && !options.script.empty()) {
    error = "--monkey plays without a script";
    return std::nullopt;
  }
  // Monkey runs begin at a fixed time instead of now unless --start was given, wherever it stood
  // on the line.
  if (options.monkey && !options.start) options.start = kMonkeyStart;
  return options;
}

std::string usage(bool driver) {
  std::string text = driver ? "usage: velmora-drive [options] SCRIPT\n"
                              "       velmora-drive [options] --monkey N [--seed S]\n"
                            : "usage: velmora [options]\n";
  for (const OptionSpec& spec : optionTable()) {
    if (driver || !spec.driverOnly) text += usageLines(spec);
  }
  text += "A value follows its option after a blank or \"=\" (--data-dir=DIR).\n";
  if (driver) {
    text +=
        "SCRIPT: one command a line: wait S | tap SEL | drag SEL SEL | show SEL |\n"
        "        host OBJECT.METHOD [TEXT] | pref KEY | tree [SEL] | screenshot FILE | quit\n";
  }
  return text;
}

}  // namespace app
