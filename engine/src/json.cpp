#include "engine/json.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<OrderedJson> parseJson(std::string_view text) {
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
