// JSON helpers over nlohmann::ordered_json: parsing that never throws and a
// compact dump that keeps insertion order and UTF-8 text.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// Lists and objects nested deeper than this make a text unreadable, so that
// nothing that walks a parsed value recurses without bound.
constexpr int kMaxJsonDepth = 100;

// Nullopt for empty, truncated or otherwise malformed text (including
// trailing garbage, invalid UTF-8 and nesting deeper than kMaxJsonDepth);
// never throws.
std::optional<OrderedJson> parseJson(std::string_view text);

// No white space, keys in insertion order, non-ASCII text written as UTF-8.
// Invalid UTF-8 in a string is replaced by U+FFFD rather than throwing.
std::string dumpCompact(const OrderedJson& value);

// The text member `name` of a JSON object; empty when missing or not a text.
std::string textMember(const OrderedJson& object, const char* name);

// The objects of a JSON list text (other entries skipped); empty when the
// text is not a JSON list.
std::vector<OrderedJson> parseObjectList(std::string_view text);

}  // namespace engine
