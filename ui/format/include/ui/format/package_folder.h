// A UI package folder as the game reads it, on one of two paths. While the
// folder is as the build checked it whole (the stamps' folder time and
// package.json), its items come from the items compiled beside the stamps,
// each when it is first needed, as long as its file and the files of the items
// whose headers it was compiled with are as stamped (one stat each). Any other
// folder, a compiled form that is missing or damaged, and a change found when
// an item is first needed: the folder is read whole from its JSON files and
// checked whole, and every item not read yet comes from there.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/format/package_data.h"
#include "ui/format/package_stamps.h"

namespace ui {

namespace detail {
class CompiledItems;
}

class PackageFolder {
 public:
  // Reads `dir` into `data`, which must outlive the result: only package.json's stamped content while
  // the stamps in `stampsFile` (empty: none) match the folder and the items compiled beside them are
  // sound, else the whole package. Null, with `error` naming the broken file, when that does not load.
  static std::unique_ptr<PackageFolder> open(const std::filesystem::path& dir,
                                             const std::filesystem::path& stampsFile, PackageData& data,
                                             std::string* error);
  PackageFolder(const PackageFolder&) = delete;
  PackageFolder& operator=(const PackageFolder&) = delete;
  ~PackageFolder();

  // Reads `item` (of this package) and every item that creating it creates, so
  // that it can be built; null stays null. A broken package throws
  // engine::FatalError naming the folder, the file and the place, now and on
  // every later call.
  const ItemData* complete(const ItemData* item);
  void completeAll();

 private:
  enum class State { Listed, Open, Done };

  PackageFolder(const std::filesystem::path& dir, PackageData& data);
  std::size_t indexOf(const ItemData& item) const;
  // Item i from its compiled form; false when that is damaged or was compiled with a file changed since.
  bool readCompiled(std::size_t i);
  // Whether item i's file is as checked; looked at once.
  bool fileAsChecked(std::size_t i);
  // The whole package from its JSON files, for every item not read yet.
  void readWhole();
  // Depth first over the items each item creates, failing on a loop.
  void visit(std::size_t i, std::vector<std::string>& path);
  [[noreturn]] void fatal() const;

  std::filesystem::path dir_;
  PackageData& data_;
  std::optional<PackageStamps> checked_;  // while the items come from their compiled form
  std::unique_ptr<detail::CompiledItems> compiled_;
  std::vector<State> states_;
  std::vector<std::optional<bool>> filesAsChecked_;
  std::string failure_;  // the first broken file's message
};

}  // namespace ui
