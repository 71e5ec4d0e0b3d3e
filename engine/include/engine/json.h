// JSON helpers over nlohmann::ordered_json: parsing that never throws and a
// compact dump that keeps insertion order and UTF-8 text.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// Nullopt for empty, truncated or otherwise malformed text (including
// trailing garbage and invalid UTF-8); never throws.
std::optional<OrderedJson> parseJson(std::string_view text);

// No white space, keys in insertion order, non-ASCII text written as UTF-8.
// Invalid UTF-8 in a string is replaced by U+FFFD rather than throwing.
std::string dumpCompact(const OrderedJson& value);

}  // namespace engine
