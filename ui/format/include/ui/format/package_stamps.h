// What a package folder's files were when the whole package was last checked
// (at build time): each JSON file's size and modification time, the id of the
// item each holds, and the folder's own time, which changes whenever a file in
// it is added, removed or renamed. ui::PackageFolder reads a folder with the
// same time and package.json item by item from the items compiled beside the
// stamps, while each item's files are as stamped, and any other folder whole.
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
    friend bool operator==(const File&, const File&) = default;
  };
  std::map<std::string, File> files;  // by file name
  std::int64_t folderModified = 0;    // nanoseconds since 1970
  // What package.json held when checked: the package's name, id and items in order.
  std::string packageName;
  std::string packageId;
  std::vector<std::string> items;

  // The JSON files and the time of `dir` as they are now (no ids, no package); no files when
  // it cannot be listed.
  static PackageStamps of(const std::filesystem::path& dir);
  // Whether `dir` has the stamped time and package.json: then it holds the stamped files.
  bool sameFolderAs(const std::filesystem::path& dir) const;
  // Whether the file `name` of `dir` has its stamped size and time.
  bool sameFileIn(const std::filesystem::path& dir, const std::string& name) const;

  std::string text() const;
  static std::optional<PackageStamps> parse(std::string_view text);
};

// Nullopt when `file` is missing or not stamps.
std::optional<PackageStamps> readPackageStamps(const std::filesystem::path& file);
// Checks the package in `dir` whole and writes its stamps to `file` (<Package>.stamps)
// and its items, compiled, beside it (<Package>.items); false with `error`
// naming the broken file when the package does not load.
bool writePackageStamps(const std::filesystem::path& dir, const std::filesystem::path& file, std::string* error);

// Writes `depfile` (make syntax) saying that `target` depends on the folder `dir` and every JSON file
// in it, so that the build runs the tool that wrote `target` again when one of them changes or a file
// comes or goes; false with `error` when it cannot be written.
bool writePackageDepfile(const std::filesystem::path& depfile, const std::filesystem::path& target,
                         const std::filesystem::path& dir, std::string* error);

}  // namespace ui
