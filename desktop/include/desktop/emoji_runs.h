// Splits UTF-8 text into runs drawn with the colour emoji font and runs drawn
// with the text font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct TextRun {
  std::string text;
  bool emoji = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// True for code points shown as emoji without a variation selector.
bool isEmojiPresentation(char32_t codePoint);

// Adjacent runs never share a kind. An emoji keeps its joiners (U+200D and the
// code point after it), variation selectors, skin tones, tags and keycap marks;
// a symbol with text-default presentation becomes emoji when U+FE0F follows it.
// Malformed bytes become U+FFFD in a text run.
std::vector<TextRun> splitEmojiRuns(std::string_view text);

}  // namespace desktop
