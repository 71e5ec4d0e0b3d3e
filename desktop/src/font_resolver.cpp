/*
 * Finds installed font files for text and colour emoji through fontconfig, whose configuration
 * loads on a background thread as soon as a resolver is built. The first lookup waits for that
 * load in config(); match() then sorts the fonts and takes a face that really has a probe
 * character. Answers are cached, misses included, so a repeated request neither searches nor warns
 * again. missingFonts() runs both lookups and words the failures as one message.
 */
#include "desktop/font_resolver.h"

#include <fontconfig/fontconfig.h>

#include "engine/log.h"

namespace desktop {
namespace {

constexpr FcChar32 kChineseProbe = 0x4E2D;  // 中
constexpr FcChar32 kEmojiProbe = 0x1F637;   // 😷

int liveResolvers = 0;  // fontconfig's global caches are freed with the last one

FcConfig* asConfig(void* config) { return static_cast<FcConfig*>(config); }

std::string stringOf(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

// The character set stays owned by the pattern, so it is not destroyed here.
bool covers(FcPattern* pattern, FcChar32 codePoint) {
  FcCharSet* charset = nullptr;
  return FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch &&
         FcCharSetHasChar(charset, codePoint);
}

}  // namespace

FontResolver::FontResolver()
    : loading_(std::async(std::launch::async, [] { return static_cast<void*>(FcInitLoadConfigAndFonts()); })) {
  ++liveResolvers;
}

void* FontResolver::config() {
  // get() empties the future, so valid() holds on the first call only. Later calls return the
  // stored pointer, and a failed load is remembered as null and logged once.
  if (loading_.valid()) {
    config_ = loading_.get();
    if (config_ == nullptr) engine::logWarning("fonts: fontconfig could not load its configuration");
  }
  return config_;
}

FontResolver::~FontResolver() {
  // Waits for the background load even if no font was ever asked for; otherwise FcFini could run
  // while fontconfig is still loading, and the loaded configuration would leak.
  config();
  if (config_ != nullptr) FcConfigDestroy(asConfig(config_));
  if (--liveResolvers == 0) FcFini();
}

std::optional<FontFace> FontResolver::textFace(const std::string& family, bool bold) {
  const auto key = std::make_pair(family, bold);
  auto found = textCache_.find(key);
  if (found == textCache_.end()) found = textCache_.emplace(key, match(family, bold, false)).first;
  return found->second;
}

std::optional<FontFace> FontResolver::emojiFace() {
  // The outer optional says whether the search has run, the inner one whether it found a face.
  if (!emojiCache_) emojiCache_ = match("Noto Color Emoji", false, true);
  return *emojiCache_;
}

std::optional<FontFace> FontResolver::match(const std::string& family, bool bold, bool emoji) {
  if (config() == nullptr) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty())
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (emoji) {
    FcPatternAddBool(pattern, FC_COLOR, FcTrue);
  } else {
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  }
  // Both substitutions must come before the sort: they apply the user's configuration rules and
  // fill in the properties the pattern leaves open.
  FcConfigSubstitute(asConfig(config_), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);

  // Best match first; take the first face of the sorted list that covers the probe.
  std::optional<FontFace> face;
  FcResult result = FcResultNoMatch;
  // The family is only a preference in this order, so a face from another family can win. FcFalse
  // keeps the list untrimmed, so no candidate is dropped before the probe check.
  FcFontSet* candidates = FcFontSort(asConfig(config_), pattern, FcFalse, nullptr, &result);
  const FcChar32 probe = emoji ? kEmojiProbe : kChineseProbe;
  for (int i = 0; candidates != nullptr && i < candidates->nfont && !face; ++i) {
    FcPattern* candidate = candidates->fonts[i];
    FcBool color = FcFalse;
    if (emoji && (FcPatternGetBool(candidate, FC_COLOR, 0, &color) != FcResultMatch || !color)) continue;
    if (!covers(candidate, probe)) continue;
    const std::string file = stringOf(candidate, FC_FILE);
    if (file.empty()) continue;
    int index = 0;
    FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
    // The strings are copied into the face here, because destroying the candidate set below frees
    // fontconfig's own.
    face = FontFace{file, index, stringOf(candidate, FC_FAMILY)};
  }
  if (candidates != nullptr) FcFontSetDestroy(candidates);
  FcPatternDestroy(pattern);
  if (!face) {
    engine::logWarning(emoji ? "fonts: no colour emoji font is installed"
                             : "fonts: no installed font can show Chinese text (wanted \"" + family + "\")");
  }
  return face;
}

std::string missingFonts(FontResolver& resolver) {
  std::string fonts;
  std::string packages;
  // With both fonts missing, the names are joined as "A and B", while each package gets a leading
  // space that also separates it from the colon in the message.
  const auto need = [&](const char* font, const char* package) {
    fonts += (fonts.empty() ? "" : " and ") + std::string(font);
    packages += std::string(" ") + package;
  };
  if (!resolver.textFace("")) need("a font for Chinese text (\"WenQuanYi Micro Hei\")", "fonts-wqy-microhei");
  if (!resolver.emojiFace()) need("the colour emoji font \"Noto Color Emoji\"", "fonts-noto-color-emoji");
  if (fonts.empty()) return {};
  return "fonts missing: the game needs " + fonts + "; install the Debian packages:" + packages;
}

}  // namespace desktop
