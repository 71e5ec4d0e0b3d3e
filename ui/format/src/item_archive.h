// An item's compiled form: a compact binary encoding of its ItemData (in the
// byte order of the machine that wrote it), and a reader that checks every
// length and value against the bytes it is given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/format/package_data.h"

namespace ui::detail {

std::string encodeItem(const ItemData& item);
// Nullopt unless `bytes` are exactly one item's encoding with every value in range.
std::optional<ItemData> decodeItem(std::string_view bytes);

}  // namespace ui::detail
