// The JSON parse helper on arbitrary bytes: it never throws or overflows the
// stack, and what it reads dumps to a text that reads back to the same dump.
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto value = engine::parseJson(text)) {
    const std::string dumped = engine::dumpCompact(*value);
    auto again = engine::parseJson(dumped);
    if (!again || engine::dumpCompact(*again) != dumped) __builtin_trap();
  }
  engine::parseObjectList(text);
  return 0;
}
