// Reads and validates a UI package folder (package.json + one JSON file per item).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ui/format/package_data.h"

namespace ui {

// Loads `dir`/package.json and every item file it lists, resolving item
// references, image looks and component settings. On any problem returns
// nullopt and, when `error` is given, a message naming the file, the item and
// the element. Never throws on bad data.
std::optional<PackageData> loadPackage(const std::filesystem::path& dir, std::string* error);

}  // namespace ui
