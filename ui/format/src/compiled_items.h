// A package's items in their compiled form, written at build time next to its
// stamps (<Package>.items) so that a folder that still matches its stamps is
// read without parsing JSON. The file: a magic and a version, a fingerprint of
// the stamps it belongs to, an index of each item's offset, size and checksum
// (in package.json order), then the items, each the indexes of the items whose
// headers it was read with followed by its encoding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mapped_file.h"
#include "package_reader.h"
#include "ui/format/package_data.h"
#include "ui/format/package_stamps.h"

namespace ui::detail {

// "<dir>/<Package>.stamps" -> "<dir>/<Package>.items".
std::filesystem::path compiledItemsPath(const std::filesystem::path& stampsFile);
// The file's content for `package`, checked whole when its folder had `stamps`, whose
// items used the headers `headersUsed` says.
std::string compileItems(const PackageData& package, const HeadersUsed& headersUsed,
                         const PackageStamps& stamps);

class CompiledItems {
 public:
  // Nullopt when `file` is missing, not of this version, written with other
  // stamps than `stamps`, or its index does not fit its size.
  static std::optional<CompiledItems> open(const std::filesystem::path& file, const PackageStamps& stamps);

  struct Item {
    ItemData data;
    std::vector<std::size_t> headersUsed;  // indexes of the items whose headers it was read with
  };

  std::size_t size() const { return slots_.size(); }
  // The i-th item; nullopt when its bytes are damaged.
  std::optional<Item> item(std::size_t i) const;

 private:
  struct Slot {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
  };

  explicit CompiledItems(MappedFile file) : file_(std::move(file)) {}

  MappedFile file_;
  std::vector<Slot> slots_;
};

}  // namespace ui::detail
