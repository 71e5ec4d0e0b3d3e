// What the application runs on, and its global settings.
#pragma once

#include <string>

namespace engine {

enum class Platform { Android, IPhone, Desktop };

Platform parsePlatform(const std::string& text, bool* ok = nullptr);
const char* toString(Platform platform);

struct Application {
  Platform platform = Platform::Desktop;
  std::string version;         // the project version
  bool debugBuild = false;     // a debug build of the game
  int targetFrameRate = 60;
  bool multiTouchEnabled = true;
};

}  // namespace engine
