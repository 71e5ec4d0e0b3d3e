// Build settings read from assets/settings.json (analytics keys), kept out
// of the code.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct Settings {
  std::string analyticsAndroidKey;
  std::string analyticsIosKey;

  // Reads {"analytics": {"androidKey": "...", "iosKey": "..."}}; each key must
  // be 24 lower-case hex digits. Throws FatalError naming the file (and the
  // field, when one is wrong).
  static Settings load(const std::filesystem::path& file);
};

}  // namespace engine
