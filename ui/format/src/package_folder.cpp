/*
 * Keeps a package folder open and fills in its items on demand. open() either reads the whole
 * folder at once or, when the stamps and the compiled items fit the folder, only lists names,
 * files and ids. complete() then runs visit(), which fetches an item and whatever it creates from
 * the compiled items, or falls back to readWhole(). Progress is kept in states_, which shares its
 * index with data_.items: an item is Open only while it is being visited. The caller's PackageData
 * is filled in place, so it must outlive the folder and its item list must not be resized.
 */
#include "ui/format/package_folder.h"

#include <algorithm>

#include "compiled_items.h"
#include "engine/fatal_error.h"
#include "package_reader.h"

namespace ui {

PackageFolder::PackageFolder(const std::filesystem::path& dir, PackageData& data) : dir_(dir), data_(data) {}

// Defined here, where compiled_items.h is included, because destroying compiled_ needs the
// complete CompiledItems type.
PackageFolder::~PackageFolder() = default;

std::unique_ptr<PackageFolder> PackageFolder::open(const std::filesystem::path& dir,
                                                   const std::filesystem::path& stampsFile, PackageData& data,
                                                   std::string* error) {
  std::unique_ptr<PackageFolder> folder(new PackageFolder(dir, data));
  std::optional<PackageStamps> checked = stampsFile.empty() ? std::nullopt : readPackageStamps(stampsFile);
  if (checked && checked->sameFolderAs(dir)) {
    // One index addresses both the compiled items and the stamped names, so a different count
    // rules the compiled items out.
    if (auto compiled = detail::CompiledItems::open(detail::compiledItemsPath(stampsFile), *checked);
        compiled && compiled->size() == checked->items.size()) {
      folder->compiled_ = std::make_unique<detail::CompiledItems>(std::move(*compiled));
      folder->checked_ = std::move(checked);
    }
  }
  if (!folder->checked_) {
    try {
      data = detail::readWholePackage(dir);
    } catch (const detail::LoadError& failure) {
      if (error) *error = (dir / "").string() + failure.what();
      return nullptr;
    }
    folder->states_.assign(data.items.size(), State::Done);
    return folder;
  }
  // Checked whole at build time: the ids are the checked ones, each item is read when needed.
  const PackageStamps& stamps = *folder->checked_;
  data = PackageData{stamps.packageName, stamps.packageId, {}};
  data.items.resize(stamps.items.size());
  for (std::size_t i = 0; i < stamps.items.size(); ++i) {
    ItemData& item = data.items[i];
    item.name = stamps.items[i];
    item.file = item.name + ".json";
    if (auto stamp = stamps.files.find(item.file); stamp != stamps.files.end())
      item.id = stamp->second.itemId;
  }
  folder->states_.assign(data.items.size(), State::Listed);
  folder->filesAsChecked_.assign(data.items.size(), std::nullopt);
  return folder;
}

// Works by pointer distance, so `item` must be an element of data_.items itself; a copy would give
// a meaningless index.
std::size_t PackageFolder::indexOf(const ItemData& item) const {
  return static_cast<std::size_t>(&item - data_.items.data());
}

// Returns false and leaves the listed item untouched when the compiled one has another name, file
// or id, or when its own file or that of a header it used has changed.
bool PackageFolder::readCompiled(std::size_t i) {
  ItemData& item = data_.items[i];
  std::optional<detail::CompiledItems::Item> read = compiled_->item(i);
  if (!read || read->data.name != item.name || read->data.file != item.file || read->data.id != item.id)
    return false;
  if (!fileAsChecked(i)) return false;
  for (std::size_t used : read->headersUsed) {
    if (!fileAsChecked(used)) return false;
  }
  item = std::move(read->data);
  return true;
}

// Each file is compared once; the answer is remembered for later items that use the same header.
bool PackageFolder::fileAsChecked(std::size_t i) {
  std::optional<bool>& same = filesAsChecked_[i];
  if (!same) same = checked_->sameFileIn(dir_, data_.items[i].file);
  return *same;
}

void PackageFolder::readWhole() {
  PackageData whole = detail::readWholePackage(dir_);
  const bool sameItems = whole.items.size() == data_.items.size() &&
                         std::equal(whole.items.begin(), whole.items.end(), data_.items.begin(),
                                    [](const ItemData& a, const ItemData& b) { return a.name == b.name; });
  if (!sameItems)
    detail::fail(detail::Where("package.json"), "lists other items than when the package was added");
  // Items that are Open or Done keep their contents, because visit() may hold references into them
  // further up the call chain.
  for (std::size_t i = 0; i < data_.items.size(); ++i) {
    if (states_[i] != State::Listed) continue;
    data_.items[i] = std::move(whole.items[i]);
    states_[i] = State::Done;
  }
  checked_.reset();
  compiled_.reset();
}

void PackageFolder::visit(std::size_t i, std::vector<std::string>& path) {
  // After readWhole() this item is Done, so the next line returns; its cycles were already checked
  // there.
  if (states_[i] == State::Listed && !readCompiled(i)) readWhole();
  if (states_[i] == State::Done) return;
  ItemData& item = data_.items[i];
  states_[i] = State::Open;
  path.push_back(item.name);
  for (const std::string& name : detail::itemsCreatedBy(item, data_)) {
    const std::size_t j = indexOf(*findItem(data_, name));
    if (states_[j] == State::Open) {
      std::string loop;
      for (const std::string& step : path) loop += step + " > ";
      detail::fail(detail::itemWhere(item.file, item.name), "items create each other: " + loop + name);
    }
    visit(j, path);
  }
  path.pop_back();
  states_[i] = State::Done;
}

const ItemData* PackageFolder::complete(const ItemData* item) {
  if (item == nullptr) return nullptr;
  // The first failure is final: it can leave states_ half updated, so later calls throw the same
  // message again, even for finished items.
  if (!failure_.empty()) fatal();
  const std::size_t i = indexOf(*item);
  if (states_[i] == State::Done) return item;
  try {
    std::vector<std::string> path;
    visit(i, path);
  } catch (const std::exception& error) {
    failure_ = error.what();
    fatal();
  }
  return item;
}

void PackageFolder::completeAll() {
  for (const ItemData& item : data_.items) complete(&item);
}

void PackageFolder::fatal() const {
  throw engine::FatalError("UI package '" + data_.name + "' cannot be read: " + (dir_ / "").string() +
                           failure_);
}

}  // namespace ui
