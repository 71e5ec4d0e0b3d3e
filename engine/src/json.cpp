#include "engine/json.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Whether the lists and objects of `text` nest deeper than `limit`, counting
// brackets outside strings. Linear and without recursion; for malformed text
// the answer does not matter, the parse refuses it anyway.
bool nestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<OrderedJson> parseJson(std::string_view text) {
  if (nestsDeeperThan(text, kMaxJsonDepth)) return std::nullopt;
  // No callback and no exceptions: malformed input comes back as "discarded".
  OrderedJson value = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string dumpCompact(const OrderedJson& value) {
  return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string textMember(const OrderedJson& object, const char* name) {
  if (!object.is_object()) return {};
  auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

std::vector<OrderedJson> parseObjectList(std::string_view text) {
  std::vector<OrderedJson> objects;
  auto parsed = parseJson(text);
  if (!parsed || !parsed->is_array()) return objects;
  for (auto& entry : *parsed) {
    if (entry.is_object()) objects.push_back(std::move(entry));
  }
  return objects;
}

}  // namespace engine
