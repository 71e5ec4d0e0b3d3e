#include "desktop/text_look.h"

#include <functional>

#include "hash_mix.h"

namespace desktop {

std::size_t TextLookHash::operator()(const TextLookView& look) const {
  using detail::mix;
  const TextPixels& p = look.pixels;
  std::size_t h = mix(std::hash<std::string_view>{}(look.text), std::hash<std::string_view>{}(look.font));
  for (const std::size_t value :
       {std::size_t(p.pixelSize),
        std::size_t(p.bold) | std::size_t(p.italic) << 1 | std::size_t(p.stroked) << 2 |
            std::size_t(p.grayed) << 3 | std::size_t(p.align) << 4,
        std::size_t(p.lineSpacing), std::size_t(p.wrapPixels), std::size_t(p.strokeWidth)}) {
    h = mix(h, value);
  }
  return mix(mix(h, std::optional<ui::Color>(p.color)), std::optional<ui::Color>(p.strokeColor));
}

}  // namespace desktop
