#include "engine/json.h"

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

}  // namespace engine
