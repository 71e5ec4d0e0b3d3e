// Loads a UI package folder: package.json, then every listed item file in two
// passes (headers, then bodies that refer to other items).
#include "ui/format/package_loader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/json.h"
#include "engine/regular_file.h"
#include "package_reader.h"

namespace ui {

namespace detail {

// Tells three failures apart: not a regular file, unreadable, and read but not valid JSON. Each
// one throws at `where`.
Json readJsonFile(const std::filesystem::path& path, const Where& where) {
  engine::FileError error = engine::FileError::None;
  std::optional<std::string> text = engine::readRegularFile(path, &error);
  if (!text)
    fail(where, error == engine::FileError::NotRegular ? "not a regular file" : "cannot read the file");
  std::optional<Json> json = engine::parseJson(*text);
  if (!json) fail(where, "not valid JSON");
  return std::move(*json);
}

// Checks the list against the folder in one direction: every item file present must be listed. The
// other direction, a listed item without a file, fails later when readWholePackage opens it.
PackageFile readPackageFile(const std::filesystem::path& dir) {
  Where where("package.json");
  Json json = readJsonFile(dir / "package.json", where);
  Fields fields(json, where);
  PackageFile file;
  file.name = fields.requiredText("name");
  if (!isIdentifier(file.name)) fail(where / "name", inQuotes(file.name) + " is not a valid identifier");
  file.id = fields.requiredText("id");
  if (!isValidId(file.id)) fail(where / "id", "bad id " + inQuotes(file.id) + " (4 to 12 lower-case letters and digits)");
  const Json& items = fields.required("items");
  if (!items.is_array()) fail(where / "items", "expected a list of item names");
  std::set<std::string> seen;
  for (const Json& item : items) {
    file.items.push_back(textOf(item, where / "items"));
    // `seen` serves twice: here it finds repeated names, below it holds the names that files are
    // compared with.
    if (!seen.insert(file.items.back()).second) fail(where / "items", "item " + inQuotes(file.items.back()) + " listed twice");
  }
  fields.finish();
  // Looks only at the top level of the folder. A "shop.json" fails unless "shop" is listed; files
  // with other extensions are ignored.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string fileName = entry.path().filename().string();
    if (entry.path().extension() != ".json" || fileName == "package.json") continue;
    if (!seen.contains(entry.path().stem().string())) fail(Where(fileName), "not listed in package.json");
  }
  return file;
}

Where itemWhere(const std::string& fileName, const std::string& itemName) {
  return Where(fileName) / ("item " + inQuotes(itemName));
}

// Returns the names of items that get created along with this one: component children and the
// starting entries of lists. Both checkNoCycles and PackageFolder::visit follow these names. A
// name can occur several times, and a default item counts only if some entry uses it.
std::vector<std::string> itemsCreatedBy(const ItemData& item, const PackageData& package) {
  std::vector<std::string> result;
  auto addURL = [&](const std::string& url) {
    std::string prefix = "ui://" + package.id;
    if (!url.starts_with(prefix)) return;
    if (const ItemData* target = findItemById(package, std::string_view(url).substr(prefix.size()))) {
      result.push_back(target->name);
    }
  };
  for (const ChildData& child : item.children) {
    if (child.kind == ChildKind::Component && !child.item.empty()) result.push_back(child.item);
    if (!child.list) continue;
    for (const ListEntryData& entry : child.list->entries) addURL(entry.item.empty() ? child.list->defaultItem : entry.item);
  }
  return result;
}

namespace {

// Fails when an item ends up creating itself, through children or list entries.
void checkNoCycles(const PackageData& package) {
  // New has to stay first: states[name] creates missing entries with the value zero, and that must
  // mean not visited.
  enum class State { New, Open, Done };
  std::map<std::string, State> states;
  // Depth-first walk in which Open marks the items on the current path. If a creates b and b
  // creates a, the walk meets a while it is still Open and reports "a > b > a".
  std::function<void(const ItemData&, std::vector<std::string>&)> visit = [&](const ItemData& item,
                                                                              std::vector<std::string>& path) {
    states[item.name] = State::Open;
    path.push_back(item.name);
    for (const std::string& name : itemsCreatedBy(item, package)) {
      if (states[name] == State::Open) {
        std::string loop;
        for (const std::string& step : path) loop += step + " > ";
        fail(itemWhere(item.file, item.name), "items create each other: " + loop + name);
      }
      if (states[name] == State::New) visit(*findItem(package, name), path);
    }
    path.pop_back();
    // Done items are not walked again, so an item shared by many others is visited once and is not
    // mistaken for a loop.
    states[item.name] = State::Done;
  };
  for (const ItemData& item : package.items) {
    std::vector<std::string> path;
    if (states[item.name] == State::New) visit(item, path);
  }
}

}  // namespace

// Compares the headers in order. A match is returned through handOut, as in byId; a miss gives
// nullptr and leaves the error to the caller.
const ItemData* PackageIndex::byName(std::string_view name) const {
  for (const ItemData& item : headers_) {
    if (item.name == name) return handOut(&item);
  }
  return nullptr;
}

const ItemData* PackageIndex::byId(std::string_view id) const {
  for (const ItemData& item : headers_) {
    if (item.id == id) return handOut(&item);
  }
  return nullptr;
}

// Accepts a plain item name or a URL and returns the header together with the URL. A name must
// exist in this package. A URL to another package comes back unchanged with a null header, so
// callers that need the header must test for it.
PackageIndex::Reference PackageIndex::resolve(const std::string& reference, const Where& where) const {
  if (reference.starts_with("ui://")) {
    checkURL(reference, where);
    std::string_view rest = std::string_view(reference).substr(5);
    // byId finds the item here, since checkURL above has failed already if this package has no
    // such id.
    if (rest.starts_with(id_)) return {byId(rest.substr(id_.size())), reference};
    return {nullptr, reference};
  }
  const ItemData* item = byName(reference);
  if (!item) fail(where, "no item " + inQuotes(reference) + " in package " + inQuotes(name_));
  return {item, urlOf(*item)};
}

void PackageIndex::checkURL(const std::string& url, const Where& where) const {
  if (url.empty()) return;
  if (!url.starts_with("ui://") || url.size() <= 5) fail(where, "bad URL " + inQuotes(url) + " (expected ui://...)");
  std::string_view rest = std::string_view(url).substr(5);
  if (rest.starts_with(id_) && !byId(rest.substr(id_.size()))) {
    fail(where, "no item for URL " + inQuotes(url) + " in package " + inQuotes(name_));
  }
}

LookData PackageIndex::imageLook(const std::string& name, const Where& where) const {
  const ItemData* item = byName(name);
  if (!item || item->kind != ItemKind::Image) fail(where, "no image item " + inQuotes(name));
  // Works on a copy, so the source name is not written into the shared header.
  LookData look = *item->look;
  look.source = name;
  return look;
}

// Reads every header before the first body, so that an item may refer to one listed after it. The
// parsed documents are kept between the two passes and share their index with the headers.
PackageData readWholePackage(const std::filesystem::path& dir, HeadersUsed* headersUsed) {
  PackageFile file = readPackageFile(dir);
  std::vector<Json> documents;
  std::vector<ItemData> headers;
  std::set<std::string> ids;
  for (const std::string& name : file.items) {
    std::string fileName = name + ".json";
    documents.push_back(readJsonFile(dir / fileName, Where(fileName)));
    headers.push_back(readItemHeader(documents.back(), itemWhere(fileName, name)));
    ItemData& header = headers.back();
    header.file = fileName;
    // Package items are found by the listed name and files by the same name plus ".json", so the
    // name inside must agree with both.
    if (header.name != name) fail(itemWhere(fileName, name) / "name", "differs from the file name");
    if (!ids.insert(header.id).second) fail(itemWhere(fileName, name) / "id", "duplicate id " + inQuotes(header.id));
  }

  // Declared ahead of the callback, which captures it by reference: the loop below moves it on,
  // and each header handed out is noted under the item being read.
  std::size_t reading = 0;
  std::function<void(const ItemData&)> handedOut;
  if (headersUsed) {
    headersUsed->assign(headers.size(), {});
    handedOut = [&](const ItemData& header) {
      // The index comes from the distance to the start of `headers`, so the vector must not grow
      // once the index is built. An item's use of its own header is left out.
      const auto used = static_cast<std::size_t>(&header - headers.data());
      if (used != reading) (*headersUsed)[reading].push_back(used);
    };
  }
  PackageIndex index(file.name, file.id, headers, handedOut);
  PackageData package{file.name, file.id, {}};
  for (; reading < headers.size(); ++reading) {
    // The body goes into a copy, so the headers seen through the index stay the same whichever
    // items have been read.
    ItemData item = headers[reading];
    readItemBody(documents[reading], itemWhere(item.file, item.name), index, item);
    package.items.push_back(std::move(item));
  }
  // Needs all bodies, since a loop can run through several items.
  checkNoCycles(package);
  if (headersUsed) {
    for (std::vector<std::size_t>& used : *headersUsed) {
      // unique() removes only neighbours, hence the sort: 3, 1, 3 becomes 1, 3.
      std::sort(used.begin(), used.end());
      used.erase(std::unique(used.begin(), used.end()), used.end());
    }
  }
  return package;
}

// Turns any exception into an empty result, with a message that starts with the folder path;
// `error` may be null. After a failure headersUsed can hold a partial, unsorted result.
std::optional<PackageData> loadPackage(const std::filesystem::path& dir, std::string* error,
                                       HeadersUsed* headersUsed) {
  try {
    return readWholePackage(dir, headersUsed);
  } catch (const std::exception& failure) {
    if (error) *error = (dir / "").string() + failure.what();
  }
  return std::nullopt;
}

}  // namespace detail

std::optional<PackageData> loadPackage(const std::filesystem::path& dir, std::string* error) {
  return detail::loadPackage(dir, error, nullptr);
}

}  // namespace ui
