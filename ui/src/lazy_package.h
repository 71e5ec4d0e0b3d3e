// A package folder read item by item when it is as it was when the whole
// package was checked (its stamps: the folder's time and package.json): at
// first only package.json's stamped content; an item is read when it (or an
// item that creates it, or refers to its header) is first needed, from its
// compiled form while that is sound and its file and the files of the items
// whose headers it was compiled with are as stamped, else from its file. Any
// other folder is read and checked whole at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "compiled_items.h"
#include "package_reader.h"
#include "ui/package_data.h"
#include "ui/package_stamps.h"

namespace ui::detail {

class LazyPackage {
 public:
  // Reads package.json and the item ids (from `checked` while it matches the
  // folder, else every file) into `data`, which must outlive this; throws
  // LoadError as the whole-package loader would. The items compiled with
  // `checked` are read from `compiledFile` while `checked` matches the folder.
  LazyPackage(std::filesystem::path dir, PackageData& data, std::optional<PackageStamps> checked,
              const std::filesystem::path& compiledFile = {});
  LazyPackage(const LazyPackage&) = delete;
  LazyPackage& operator=(const LazyPackage&) = delete;

  // Reads `item` (of this package) and every item that creating it creates,
  // so that it can be built; null stays null. A broken file throws
  // engine::FatalError naming the folder, the file and the place, now and on
  // every later call.
  const ItemData* complete(const ItemData* item);
  void completeAll();

 private:
  enum class State { Listed, Header, Open, Done };
  enum class File { Unseen, AsChecked, Changed };
  struct Entry {
    State state = State::Listed;
    File file = File::Unseen;
    std::optional<Json> document;  // between the header and the body; images have none
  };

  std::size_t indexOf(const ItemData& item) const;
  void readHeader(std::size_t i);
  // The whole item from its compiled form; false when that is damaged (and then the files
  // from now on) or was compiled with a file that has changed since.
  bool readCompiled(std::size_t i);
  // Whether item i's file is as checked; looked at once.
  bool fileAsChecked(std::size_t i);
  // Depth first over the items each item creates, failing on a loop.
  void visit(std::size_t i, std::vector<std::string>& path);
  [[noreturn]] void fatal() const;

  std::filesystem::path dir_;
  std::optional<PackageStamps> checked_;  // while the folder is as they say
  PackageData& data_;
  PackageFile file_;
  std::vector<Entry> entries_;
  PackageIndex index_;
  std::optional<CompiledItems> compiled_;
  std::string failure_;  // the first broken file's message
};

}  // namespace ui::detail
