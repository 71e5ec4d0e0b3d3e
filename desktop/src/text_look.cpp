#include "desktop/text_look.h"

#include <functional>

#include "hash_mix.h"

namespace desktop {

// Hashes what tells the texts of a frame apart (text, size, colour, flags, wrap width); the font,
// spacing and stroke, the same for most texts, are left to the equality, which a lookup per text
// and frame then does without hashing them.
std::size_t TextLookHash::operator()(const TextLookView& look) const {
  using detail::mix;
  const TextPixels& p = look.pixels;
  const std::size_t flags = std::size_t(p.bold) | std::size_t(p.italic) << 1 | std::size_t(p.stroked) << 2 |
                            std::size_t(p.grayed) << 3 | std::size_t(p.align) << 4;
  const std::size_t sizes = std::size_t(p.pixelSize) | std::size_t(p.wrapPixels) << 20 | flags << 40;
  return mix(mix(std::hash<std::string_view>{}(look.text), sizes), std::optional<ui::Color>(p.color));
}

}  // namespace desktop
