// Finds installed font files through fontconfig: a face for a requested family
// that can show Chinese, and the colour emoji face.
#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace desktop {

struct FontFace {
  std::string file;
  int index = 0;       // face index inside a collection file
  std::string family;  // the installed family name
};

class FontResolver {
 public:
  // Starts loading the system font configuration on another thread (the
  // first lookup waits for it); owns it until destroyed.
  FontResolver();
  ~FontResolver();
  FontResolver(const FontResolver&) = delete;
  FontResolver& operator=(const FontResolver&) = delete;

  // The installed face that best matches `family` and covers Chinese text;
  // an unknown family gets the best Chinese face. Nullopt when none exists.
  std::optional<FontFace> textFace(const std::string& family, bool bold = false);
  // The colour emoji face, or nullopt when it is not installed.
  std::optional<FontFace> emojiFace();

 private:
  std::optional<FontFace> match(const std::string& family, bool bold, bool emoji);
  // The loaded configuration (FcConfig), or null.
  void* config();

  std::future<void*> loading_;
  void* config_ = nullptr;  // FcConfig
  std::map<std::pair<std::string, bool>, std::optional<FontFace>> textCache_;
  std::optional<std::optional<FontFace>> emojiCache_;
};

// Empty when a face for Chinese text and the colour emoji face are installed;
// else the start-up error naming the missing font families and the Debian
// packages that provide them.
std::string missingFonts(FontResolver& resolver);

}  // namespace desktop
