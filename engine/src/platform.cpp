/*
 * Translates between platforms and their names in settings text, using the same three words both
 * ways.
 */
#include "engine/platform.h"

namespace engine {

Platform parsePlatform(const std::string& text, bool* ok) {
  if (ok) *ok = true;
  if (text == "android") return Platform::Android;
  if (text == "ios") return Platform::IPhone;
  if (text == "desktop") return Platform::Desktop;
  // Matching is exact, so "Android" ends here: Desktop, with ok false.
  if (ok) *ok = false;
  return Platform::Desktop;
}

const char* toString(Platform platform) {
  switch (platform) {
    case Platform::Android: return "android";
    case Platform::IPhone: return "ios";
    case Platform::Desktop: return "desktop";
  }
  return "desktop";
}

}  // namespace engine
