// The seeded random source of the game, and a stable text hash for seeds.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace engine {

// Same seed, same sequence on every machine: the draws use only the
// generator's raw output, never a library distribution.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1);

  // Uniform in [minInclusive, maxExclusive); returns minInclusive when the
  // range is empty.
  int range(int minInclusive, int maxExclusive);
  // A version-4 GUID, lower case, 8-4-4-4-12, drawn from this generator.
  std::string guid();
  std::uint64_t seed() const { return seed_; }

 private:
  std::uint64_t seed_;
  std::mt19937_64 generator_;
};

// A seed from the operating system's entropy: another one on every call.
std::uint64_t entropySeed();

// FNV-1a 64-bit hash of the bytes; the same on every run and machine.
std::uint64_t hashString(std::string_view text);

}  // namespace engine
