// Combining values into a hash, for the keys of the canvas's kept pictures.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "desktop/turned_picture.h"
#include "ui/format/basic_types.h"

namespace desktop::detail {

// The shifted seed makes the order of calls count: mixing a then b generally differs from b then
// a.
inline std::size_t mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

inline std::size_t mix(std::size_t seed, float value) {
  return mix(seed, std::size_t{std::bit_cast<std::uint32_t>(value)});
}

inline std::size_t mix(std::size_t seed, const std::optional<ui::Color>& color) {
  // No colour sets bit 40, above the packed channels, so it differs from transparent black, which
  // packs to 0.
  if (!color) return mix(seed, std::size_t{1} << 40);
  return mix(seed, std::size_t{color->r} | std::size_t{color->g} << 8 | std::size_t{color->b} << 16 |
                       std::size_t{color->a} << 24);
}

inline std::size_t mix(std::size_t seed, const Turn& turn) {
  // Going through unsigned turns -1 into 0xFFFFFFFF instead of sign-extending it.
  for (int value : {turn.topX, turn.topY, turn.leftX, turn.leftY})
    seed = mix(seed, static_cast<std::size_t>(static_cast<unsigned>(value)));
  return seed;
}

}  // namespace desktop::detail
