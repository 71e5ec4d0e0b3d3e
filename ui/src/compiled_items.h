// A package's items in their compiled form, written at build time next to its
// stamps (<Package>.items) so that a folder that still matches its stamps is
// read without parsing JSON. The file: a magic and a version, a fingerprint of
// the stamps it belongs to, an index of each item's offset, size and checksum
// (in package.json order), then the encoded items.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/package_data.h"
#include "ui/package_stamps.h"

namespace ui::detail {

// "<dir>/<Package>.stamps" -> "<dir>/<Package>.items".
std::filesystem::path compiledItemsPath(const std::filesystem::path& stampsFile);
// The file's content for `package`, checked whole when its folder had `stamps`.
std::string compileItems(const PackageData& package, const PackageStamps& stamps);

class CompiledItems {
 public:
  // Nullopt when `file` is missing, not of this version, written with other
  // stamps than `stamps`, or its index does not fit its size.
  static std::optional<CompiledItems> open(const std::filesystem::path& file, const PackageStamps& stamps);

  std::size_t size() const { return slots_.size(); }
  // The i-th item; nullopt when its bytes are damaged.
  std::optional<ItemData> item(std::size_t i) const;

 private:
  struct Slot {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
  };

  std::string bytes_;  // the whole file
  std::vector<Slot> slots_;
};

}  // namespace ui::detail
