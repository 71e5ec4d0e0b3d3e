// Whole numbers kept as text in saved values and tables, read one way everywhere.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace shell {

// The value of `text` when it is exactly a decimal integer that fits Integer
// (a leading "-" allowed; no spaces, "+" or other characters), else nullopt.
template <class Integer = std::int64_t>
std::optional<Integer> parseDecimal(std::string_view text) {
  Integer value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace shell
