/*
 * Fills the caller's PackageData along one of two paths, chosen in the constructor. With stamps
 * that match the folder, items get their names, file names and stamped ids, and their contents
 * wait for complete(); otherwise every file is read, checked for duplicate ids and visited at
 * once. An item goes through Listed, Header, Open and Done: readHeader takes the first step, from
 * the compiled form or from JSON, and visit the others, depth first over the items it creates.
 * entries_ runs parallel to data_.items, so one index serves both.
 */
#include "lazy_package.h"

#include <set>

#include "engine/fatal_error.h"

namespace ui::detail {

namespace {

// package.json as it was checked while the folder is as checked, else as it is now.
PackageFile packageFileOf(const std::filesystem::path& dir, const std::optional<PackageStamps>& checked) {
  if (checked) return PackageFile{checked->packageName, checked->packageId, checked->items};
  return readPackageFile(dir);
}

}  // namespace

// Members are initialised in declared order and later ones read earlier ones: dir_ comes before
// sameFolderAs, as the parameter is moved from by then, and checked_ before packageFileOf.
LazyPackage::LazyPackage(std::filesystem::path dir, PackageData& data, std::optional<PackageStamps> checked,
                         const std::filesystem::path& compiledFile)
    : dir_(std::move(dir)),
      checked_(checked && checked->sameFolderAs(dir_) ? std::move(checked) : std::nullopt),
      data_(data),
      file_(packageFileOf(dir_, checked_)),
      entries_(file_.items.size()),
      index_(file_.name, file_.id, data.items, [this](const ItemData& item) { readHeader(indexOf(item)); }) {
  data_ = PackageData{file_.name, file_.id, {}};
  // The vector must keep this size from here on, since indexOf works from the addresses of its
  // elements.
  data_.items.resize(file_.items.size());
  if (checked_ && !compiledFile.empty()) compiled_ = CompiledItems::open(compiledFile, *checked_);
  // Compiled items are fetched by position, so a different count would pair them with the wrong
  // names.
  if (compiled_ && compiled_->size() != file_.items.size()) compiled_.reset();
  if (checked_) {
    // Checked whole at build time: the ids are the checked ones, each item is read when needed.
    for (std::size_t i = 0; i < file_.items.size(); ++i) {
      ItemData& item = data_.items[i];
      item.name = file_.items[i];
      item.file = item.name + ".json";
      if (auto stamp = checked_->files.find(item.file); stamp != checked_->files.end())
        item.id = stamp->second.itemId;
    }
    return;
  }
  std::set<std::string> ids;
  for (std::size_t i = 0; i < file_.items.size(); ++i) {
    ItemData& item = data_.items[i];
    item.name = file_.items[i];
    item.file = item.name + ".json";
    readHeader(i);
    if (!ids.insert(item.id).second) fail(itemWhere(item.file, item.name) / "id", "duplicate id " + inQuotes(item.id));
  }
  // Runs after all headers are in, because visiting one item can lead to any other.
  std::vector<std::string> path;
  for (std::size_t i = 0; i < data_.items.size(); ++i) visit(i, path);
}

// `item` must be an element of data_.items itself; a copy has no position to compute.
std::size_t LazyPackage::indexOf(const ItemData& item) const {
  return static_cast<std::size_t>(&item - data_.items.data());
}

void LazyPackage::readHeader(std::size_t i) {
  Entry& entry = entries_[i];
  if (entry.state != State::Listed) return;
  if (readCompiled(i)) {
    entry.state = State::Header;
    return;
  }
  ItemData& item = data_.items[i];
  const Where where = itemWhere(item.file, item.name);
  Json document = readJsonFile(dir_ / item.file, Where(item.file));
  ItemData header = readItemHeader(document, where);
  header.file = item.file;
  if (header.name != item.name) fail(where / "name", "differs from the file name");
  // Without stamps the id is still empty here, so this only compares against a stamped id.
  if (!item.id.empty() && header.id != item.id) fail(where / "id", "differs from the id it had when the package was checked");
  item = std::move(header);
  // Kept for visit, which reads the body from it.
  if (item.kind != ItemKind::Image) entry.document = std::move(document);
  entry.state = State::Header;
}

// Success fills the whole item and leaves entry.document empty, so visit skips the body.
bool LazyPackage::readCompiled(std::size_t i) {
  if (!compiled_) return false;
  ItemData& item = data_.items[i];
  std::optional<CompiledItems::Item> read = compiled_->item(i);
  if (!read || read->data.name != item.name || read->data.file != item.file ||
      (!item.id.empty() && read->data.id != item.id)) {
    // A mismatch with the package's own names or ids discredits the whole compiled file, while a
    // changed source file, below, only sends this item to its JSON.
    compiled_.reset();
    return false;
  }
  if (!fileAsChecked(i)) return false;
  for (std::size_t used : read->headersUsed) {
    if (!fileAsChecked(used)) return false;
  }
  item = std::move(read->data);
  return true;
}

// Needs checked_, which holds whenever compiled_ does.
bool LazyPackage::fileAsChecked(std::size_t i) {
  Entry& entry = entries_[i];
  if (entry.file == File::Unseen) {
    entry.file = checked_->sameFileIn(dir_, data_.items[i].file) ? File::AsChecked : File::Changed;
  }
  return entry.file == File::AsChecked;
}

void LazyPackage::visit(std::size_t i, std::vector<std::string>& path) {
  if (entries_[i].state == State::Done) return;
  readHeader(i);
  ItemData& item = data_.items[i];
  const Where where = itemWhere(item.file, item.name);
  if (entries_[i].document) readItemBody(*entries_[i].document, where, index_, item);
  entries_[i].document.reset();
  // Marks the item as being on the current path. If A creates B and B creates A, visiting B finds
  // A still Open and fails with "A > B > A".
  entries_[i].state = State::Open;
  path.push_back(item.name);
  for (const std::string& name : itemsCreatedBy(item, data_)) {
    const std::size_t j = indexOf(*findItem(data_, name));
    if (entries_[j].state == State::Open) {
      std::string loop;
      for (const std::string& step : path) loop += step + " > ";
      fail(where, "items create each other: " + loop + name);
    }
    visit(j, path);
  }
  path.pop_back();
  entries_[i].state = State::Done;
}

const ItemData* LazyPackage::complete(const ItemData* item) {
  if (item == nullptr) return nullptr;
  // A failed visit leaves the items on its path Open, which a later visit would take for a loop.
  // So the first failure is kept and thrown again, even for an item that is already Done.
  if (!failure_.empty()) fatal();
  const std::size_t i = indexOf(*item);
  if (entries_[i].state == State::Done) return item;
  try {
    std::vector<std::string> path;
    visit(i, path);
  } catch (const std::exception& error) {
    failure_ = error.what();
    fatal();
  }
  return item;
}

void LazyPackage::completeAll() {
  for (const ItemData& item : data_.items) complete(&item);
}

void LazyPackage::fatal() const {
  // Appending an empty path ends the folder with a separator, so the failure text joins on
  // cleanly.
  throw engine::FatalError("UI package '" + data_.name + "' cannot be read: " + (dir_ / "").string() +
                           failure_);
}

}  // namespace ui::detail
