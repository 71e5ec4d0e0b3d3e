// What a package folder's files were when the whole package was last checked
// (at build time): each JSON file's size and modification time, and the id of
// the item each holds. A folder whose files all still match is read item by
// item when needed (from the items compiled beside the stamps while they are
// sound); any other folder is read and checked whole when added.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct PackageStamps {
  struct File {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since 1970
    std::string itemId;         // empty for package.json
  };
  std::map<std::string, File> files;  // by file name
  // What package.json held when checked: the package's name, id and items in order.
  std::string packageName;
  std::string packageId;
  std::vector<std::string> items;

  // The JSON files of `dir` as they are now (no ids, no package); empty when it cannot be listed.
  static PackageStamps of(const std::filesystem::path& dir);
  // The same file names, sizes and times.
  bool sameFilesAs(const PackageStamps& other) const;

  std::string text() const;
  static std::optional<PackageStamps> parse(std::string_view text);
};

// Nullopt when `file` is missing or not stamps.
std::optional<PackageStamps> readPackageStamps(const std::filesystem::path& file);
// Checks the package in `dir` whole and writes its stamps to `file` (<Package>.stamps)
// and its items, compiled, beside it (<Package>.items); false with `error`
// naming the broken file when the package does not load.
bool writePackageStamps(const std::filesystem::path& dir, const std::filesystem::path& file, std::string* error);

}  // namespace ui
