/*
 * Draws bounded integers and random identifiers from one seeded generator, and supplies a
 * device-drawn seed and a text hash. Both kinds of draw advance the same generator, so results
 * depend on call order as well as the seed.
 */
#include "engine/random.h"

#include <array>

namespace engine {

Random::Random(std::uint64_t seed) : seed_(seed), generator_(seed) {}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since INT_MAX minus INT_MIN overflows an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                        static_cast<std::int64_t>(minInclusive));
  // Reject the low draws that would make the modulo uneven: 2^64 mod span.
  const std::uint64_t threshold = (0 - span) % span;
  // For a span of 10 the threshold is 6: draws 0 to 5 are repeated, leaving a multiple of 10
  // values.
  std::uint64_t draw = generator_();
  while (draw < threshold) draw = generator_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

std::string Random::guid() {
  std::array<unsigned char, 16> bytes{};
  const std::uint64_t high = generator_();
  const std::uint64_t low = generator_();
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<unsigned char>(high >> (56 - 8 * i));
    bytes[8 + i] = static_cast<unsigned char>(low >> (56 - 8 * i));
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant

  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before these bytes group the digits 8-4-4-4-12.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 0x0f]);
  }
  return text;
}

std::uint64_t entropySeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::uint64_t hashString(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    // Without the cast, a signed char above 127 would sign-extend and change the hash's upper
    // bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace engine
