// The parts of the package loader: item headers (first pass), then bodies with
// children, gears, relations and transitions resolved against every header.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "package_fields.h"
#include "ui/format/package_data.h"

namespace ui::detail {

// package.json: the package's name, id and item names.
struct PackageFile {
  std::string name;
  std::string id;
  std::vector<std::string> items;
};
// Reads and checks `dir`/package.json and that every item file is listed.
PackageFile readPackageFile(const std::filesystem::path& dir);
Json readJsonFile(const std::filesystem::path& path, const Where& where);
Where itemWhere(const std::string& fileName, const std::string& itemName);
// Items of this package that creating `item` creates: component children and list entries.
std::vector<std::string> itemsCreatedBy(const ItemData& item, const PackageData& package);

// The headers of every item of the package (first pass), for references.
class PackageIndex {
 public:
  // `handedOut`, when given, is called on each item the index hands out, so
  // that the loader can note which headers each item was read with.
  PackageIndex(std::string packageName, std::string packageId, const std::vector<ItemData>& headers,
               std::function<void(const ItemData&)> handedOut = {})
      : name_(std::move(packageName)), id_(std::move(packageId)), headers_(headers),
        handedOut_(std::move(handedOut)) {}

  const std::string& id() const { return id_; }
  const ItemData* byName(std::string_view name) const;
  const ItemData* byId(std::string_view id) const;
  std::string urlOf(const ItemData& item) const { return "ui://" + id_ + item.id; }

  struct Reference {
    const ItemData* item = nullptr;  // null: an item of another package
    std::string url;
  };
  // An item name of this package or a "ui://" URL; fails naming `where`.
  Reference resolve(const std::string& reference, const Where& where) const;
  // Empty, or a "ui://" URL that resolves when it is of this package.
  void checkURL(const std::string& url, const Where& where) const;
  // An image item's look by item name.
  LookData imageLook(const std::string& name, const Where& where) const;

 private:
  const ItemData* handOut(const ItemData* item) const {
    if (item && handedOut_) handedOut_(*item);
    return item;
  }

  std::string name_;
  std::string id_;
  const std::vector<ItemData>& headers_;
  std::function<void(const ItemData&)> handedOut_;
};

// For each item of a package, in package order: the indexes of the other items
// whose headers reading it used (ascending).
using HeadersUsed = std::vector<std::vector<std::size_t>>;
// The whole package in `dir`, checked whole; throws LoadError naming the file (relative to `dir`).
// `headersUsed`, when given, receives what each item used.
PackageData readWholePackage(const std::filesystem::path& dir, HeadersUsed* headersUsed = nullptr);
// As ui::loadPackage, with what each item used.
std::optional<PackageData> loadPackage(const std::filesystem::path& dir, std::string* error,
                                       HeadersUsed* headersUsed);

// What the readers of one item need.
struct ItemContext {
  const PackageIndex& index;
  const ItemData& header;  // the item being read (controllers, transitions' names)
};

// Looks: an object, or the name of an image item (resolved through `index`,
// which may be null where references are not allowed).
LookData readLook(const Json& value, const Where& where, const PackageIndex* index);

ButtonData readButton(const Json& value, const Where& where, const ButtonData& base);
SliderData readSlider(const Json& value, const Where& where, const SliderData& base);
ProgressBarData readProgressBar(const Json& value, const Where& where, const ProgressBarData& base);

// First pass: everything that does not refer to other items.
ItemData readItemHeader(const Json& document, const Where& where);
// Second pass: look, children, relations, transitions of `item` (a copy of its header).
void readItemBody(const Json& document, const Where& where, const PackageIndex& index, ItemData& item);

// Settings blocks of the plain kinds.
GraphData readGraph(const Json& value, const Where& where);
TextData readTextData(const Json& value, const Where& where);
LoaderData readLoader(const Json& value, const Where& where, const PackageIndex& index);
ListData readList(const Json& value, const Where& where, const PackageIndex& index);
MovieClipData readMovieClip(const Json& value, const Where& where, const PackageIndex& index);

// Page-dependent settings of `child` (already read up to its gears).
std::vector<GearData> readGears(const Json& value, const Where& where, const ItemContext& context,
                                const ChildData& child);

ChildData readChild(const Json& value, const Where& where, const ItemContext& context);
// Checks what needs all children: groups, relation targets.
void checkChildren(const ItemData& item, const Where& where);
std::vector<RelationData> readRelations(const Json& value, const Where& where, bool itemLevel);
TransitionData readTransition(const Json& value, const Where& where, const ItemContext& context,
                              const std::vector<ChildData>& children);

}  // namespace ui::detail
