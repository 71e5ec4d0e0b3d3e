#include "app/options.h"

#include <charconv>

#include "engine/datetime.h"
#include "engine/random.h"

#ifndef VELMORA_ASSETS_DIR
#define VELMORA_ASSETS_DIR "assets"
#endif
#ifndef VELMORA_PACKAGE_STAMPS_DIR
#define VELMORA_PACKAGE_STAMPS_DIR ""
#endif

namespace app {

namespace {
constexpr std::uint64_t kMaxMonkeyEvents = 1000000000;
}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, bool driver, std::string& error) {
  Options options;
  options.assetsDir = VELMORA_ASSETS_DIR;
  options.packageStampsDir = VELMORA_PACKAGE_STAMPS_DIR;
  if (!driver) options.seed = engine::entropySeed();
  for (std::size_t i = 0; i < args.size(); ++i) {
    // "--name=value" is "--name value".
    const std::size_t equals = args[i].starts_with("--") ? args[i].find('=') : std::string::npos;
    const std::string arg = args[i].substr(0, equals);
    std::optional<std::string> attached;
    if (equals != std::string::npos) attached = args[i].substr(equals + 1);
    bool valueTaken = false;
    auto value = [&]() -> std::optional<std::string> {
      valueTaken = true;
      if (attached) return attached;
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--data-dir") {
      auto v = value();
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      options.dataDir = *v;
    } else if (arg == "--assets") {
      auto v = value();
      if (!v) return std::nullopt;
      options.assetsDir = *v;
    } else if (arg == "--platform") {
      auto v = value();
      if (!v) return std::nullopt;
      bool ok = false;
      options.platform = engine::parsePlatform(*v, &ok);
      if (!ok) {
        error = "unknown platform '" + *v + "' (desktop, android or ios)";
        return std::nullopt;
      }
    } else if (arg == "--open-all-levels") {
      options.openAllLevels = true;
    } else if (arg == "--clear-cache") {
      options.clearCache = true;
    } else if (arg == "--no-sound") {
      options.noSound = true;
    } else if (arg == "--show-fps") {
      options.showFps = true;
    } else if (driver && arg == "--seed") {
      auto v = value();
      if (!v) return std::nullopt;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), options.seed);
      if (ec != std::errc() || end != v->data() + v->size()) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
    } else if (driver && arg == "--monkey") {
      auto v = value();
      if (!v) return std::nullopt;
      std::uint64_t events = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), events);
      if (ec != std::errc() || end != v->data() + v->size() || events < 1 || events > kMaxMonkeyEvents) {
        error = "--monkey needs a number of events from 1 to " + std::to_string(kMaxMonkeyEvents);
        return std::nullopt;
      }
      options.monkey = events;
    } else if (driver && arg == "--start") {
      auto v = value();
      if (!v) return std::nullopt;
      if (!engine::parseLocalDateTime(*v)) {
        error = "--start needs \"YYYY-MM-DD HH:MM:SS\"";
        return std::nullopt;
      }
      options.start = *v;
    } else if (driver && !arg.starts_with("--") && options.script.empty()) {
      options.script = arg;
    } else {
      error = "unknown option '" + args[i] + "'";
      return std::nullopt;
    }
    if (attached && !valueTaken) {
      error = arg + " takes no value";
      return std::nullopt;
    }
  }
  if (driver && options.script.empty() && !options.monkey && !options.help) {
    error = "no script given";
    return std::nullopt;
  }
  if (options.monkey && !options.script.empty()) {
    error = "--monkey plays without a script";
    return std::nullopt;
  }
  if (options.monkey && !options.start) options.start = kMonkeyStart;
  return options;
}

std::string usage(bool driver) {
  std::string text = driver ? "usage: velmora-drive [options] SCRIPT\n"
                              "       velmora-drive [options] --monkey N [--seed S]\n"
                            : "usage: velmora [options]\n";
  text +=
      "  --data-dir DIR          where saved progress and analytics go\n"
      "  --platform NAME         desktop (default), android or ios (simulated host)\n"
      "  --open-all-levels       first run opens every level\n"
      "  --clear-cache           delete saved progress at start\n"
      "  --no-sound              no sound at all\n"
      "  --show-fps              show the frame rate\n"
      "  --assets DIR            the game's assets folder\n";
  if (driver) {
    text +=
        "  --seed N                seed of every random draw (default 1)\n"
        "  --start \"YYYY-MM-DD HH:MM:SS\"  local time at start (default now; for --monkey\n";
    text += std::string("                          ") + kMonkeyStart + ")\n";
    text +=
        "  --monkey N              play N random events instead of a script, checking\n"
        "                          the game's invariants after each\n";
  }
  text +=
      "  --help                  this text\n"
      "A value follows its option after a blank or \"=\" (--data-dir=DIR).\n";
  if (driver) {
    text +=
        "SCRIPT: one command a line: wait S | tap SEL | drag SEL SEL | show SEL |\n"
        "        host OBJECT.METHOD [TEXT] | pref KEY | tree [SEL] | screenshot FILE | quit\n";
  }
  return text;
}

}  // namespace app
