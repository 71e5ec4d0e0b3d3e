// Build settings read from assets/settings.json (analytics keys, the
// simulated host's answers), kept out of the code.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct Settings {
  std::string analyticsAndroidKey;
  std::string analyticsIosKey;
  // The channel the simulated Android host answers the analytics log-in with;
  // empty when the file names none.
  std::string simulatedHostChannel;

  // Reads {"analytics": {"androidKey": "...", "iosKey": "..."}, "simulatedHost":
  // {"channel": "..."}}; each key must be 24 lower-case hex digits;
  // "simulatedHost" is optional, its channel a text. Throws FatalError naming
  // the file (and the field, when one is wrong).
  static Settings load(const std::filesystem::path& file);
};

}  // namespace engine
