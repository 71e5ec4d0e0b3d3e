#include "ui/packages.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "builder.h"
#include "engine/fatal_error.h"
#include "engine/log.h"
#include "ui/button.h"
#include "ui/format/package_folder.h"
#include "ui/image.h"
#include "ui/progress_bar.h"
#include "ui/slider.h"

namespace ui {

namespace {

// `folders` is keyed by the address of data that `packages` owns. An entry must go no later than
// its package, or new data at the same address would find the old folder.
struct Registry {
  std::string assetsRoot = "assets";
  std::string stampsDir;
  std::map<std::string, std::unique_ptr<PackageData>> packages;
  // Packages added from folders, whose items may be read when first needed.
  std::map<const PackageData*, std::unique_ptr<PackageFolder>> folders;
  std::map<std::string, ObjectFactory::Creator> creators;
  // Addresses in the order they were first registered, which the sorted `creators` map does not
  // keep.
  std::vector<std::string> order;
};

// Created on first use, so it also works for calls made while other static objects are being set
// up.
Registry& registry() {
  static Registry r;
  return r;
}

constexpr std::string_view kScheme = "ui://";

// `item` of `package`, read first when the package is a folder read item by item.
const ItemData* complete(const PackageData* package, const ItemData* item) {
  // A package added as data has no folder and its items are returned as they are. `item` is null
  // when the lookup before it found nothing.
  auto folder = registry().folders.find(package);
  return folder == registry().folders.end() ? item : folder->second->complete(item);
}

void forget(const PackageData* package) { registry().folders.erase(package); }

}  // namespace

void Packages::setAssetsRoot(std::string root) { registry().assetsRoot = std::move(root); }
const std::string& Packages::assetsRoot() { return registry().assetsRoot; }
void Packages::setStampsDir(std::string dir) { registry().stampsDir = std::move(dir); }

namespace {

// Loads <assetsRoot>/ui/<name>/ into the registry; the error when it cannot.
std::optional<std::string> loadIntoRegistry(const std::string& name) {
  const auto dir = std::filesystem::path(registry().assetsRoot) / "ui" / name;
  auto data = std::make_unique<PackageData>();
  std::filesystem::path stampsFile;
  // Without a stamps folder the path stays empty and is handed to open like that.
  if (!registry().stampsDir.empty())
    stampsFile = std::filesystem::path(registry().stampsDir) / (name + ".stamps");
  std::string error;
  std::unique_ptr<PackageFolder> folder = PackageFolder::open(dir, stampsFile, *data, &error);
  if (!folder) return "UI package '" + name + "' could not be added: " + error;
  // A package that does not name itself takes the name of its folder.
  if (data->name.empty()) data->name = name;
  // The raw address stays valid as a key, because the next line moves only the pointer and not the
  // data.
  registry().folders[data.get()] = std::move(folder);
  registry().packages[name] = std::move(data);
  return std::nullopt;
}

}  // namespace

// Adding a loaded package again does nothing and succeeds. A failure is logged here, while
// requirePackage throws it.
bool Packages::addPackage(const std::string& name) {
  if (hasPackage(name)) return true;
  const auto error = loadIntoRegistry(name);
  if (error) engine::logError(*error);
  return !error;
}

void Packages::requirePackage(const std::string& name) {
  if (hasPackage(name)) return;
  if (auto error = loadIntoRegistry(name)) throw engine::FatalError(*error);
}

// Unlike the overload that takes a name, this one replaces a package of the same name, and
// pointers into the old data end with it.
void Packages::addPackage(PackageData package) {
  // Copied first, as the package is moved from below.
  const std::string name = package.name;
  if (auto old = registry().packages.find(name); old != registry().packages.end()) forget(old->second.get());
  registry().packages[name] = std::make_unique<PackageData>(std::move(package));
}

bool Packages::hasPackage(const std::string& name) { return registry().packages.count(name) != 0; }

// The caller can reach every item through the result, so a folder's items are all completed first.
// findItem completes just the one asked for.
const PackageData* Packages::package(const std::string& name) {
  auto it = registry().packages.find(name);
  if (it == registry().packages.end()) return nullptr;
  if (auto folder = registry().folders.find(it->second.get()); folder != registry().folders.end())
    folder->second->completeAll();
  return it->second.get();
}

// A null first pointer means there is no such package; a null second one alone means the package
// lacks the item.
std::pair<const PackageData*, const ItemData*> Packages::findItem(const std::string& package,
                                                                 const std::string& item) {
  auto found = registry().packages.find(package);
  if (found == registry().packages.end()) return {nullptr, nullptr};
  const PackageData* p = found->second.get();
  return {p, complete(p, ui::findItem(*p, item))};
}

// Assets root, stamps folder and registered creators stay as they are.
void Packages::removeAll() {
  registry().folders.clear();
  registry().packages.clear();
}

// An unknown package gives null without a log entry, a missing item gives null with one.
std::shared_ptr<Object> Packages::createObject(const std::string& packageName, const std::string& itemName) {
  auto found = registry().packages.find(packageName);
  if (found == registry().packages.end()) return nullptr;
  const PackageData* p = found->second.get();
  const ItemData* item = complete(p, ui::findItem(*p, itemName));
  if (!item) {
    engine::logError("UI package '" + packageName + "' has no item '" + itemName + "'");
    return nullptr;
  }
  return detail::Builder::buildItem(*p, *item, nullptr);
}

std::pair<const PackageData*, const ItemData*> Packages::findURL(const std::string& url) {
  if (url.rfind(kScheme, 0) != 0) return {nullptr, nullptr};
  const std::string rest = url.substr(kScheme.size());
  if (auto slash = rest.find('/'); slash != std::string::npos) {
    auto found = registry().packages.find(rest.substr(0, slash));
    if (found == registry().packages.end()) return {nullptr, nullptr};
    const PackageData* p = found->second.get();
    return {p, complete(p, ui::findItem(*p, rest.substr(slash + 1)))};
  }
  for (const auto& [name, p] : registry().packages) {
    // An empty id would be a prefix of any address, so such packages are passed over.
    if (!p->id.empty() && rest.rfind(p->id, 0) == 0)
      return {p.get(), complete(p.get(), findItemById(*p, rest.substr(p->id.size())))};
  }
  return {nullptr, nullptr};
}

std::shared_ptr<Object> Packages::createObjectFromURL(const std::string& url) {
  auto [p, item] = findURL(url);
  if (!p) return nullptr;
  if (!item) {
    engine::logError("UI package '" + p->name + "' has no item for " + url);
    return nullptr;
  }
  return detail::Builder::buildItem(*p, *item, nullptr);
}

void ObjectFactory::setExtension(const std::string& url, Creator creator) {
  auto& r = registry();
  if (url.empty() || !creator) return;
  // `second` is true only for a new address, so registering one again swaps the creator and keeps
  // its place in the order.
  if (r.creators.insert_or_assign(url, std::move(creator)).second) r.order.push_back(url);
}

std::size_t ObjectFactory::extensionCount() { return registry().creators.size(); }
std::vector<std::string> ObjectFactory::extensionOrder() { return registry().order; }

void ObjectFactory::clearExtensions() {
  registry().creators.clear();
  registry().order.clear();
}

std::shared_ptr<Object> ObjectFactory::create(const std::string& url, ItemKind kind) {
  auto& r = registry();
  if (auto it = r.creators.find(url); it != r.creators.end()) {
    // A creator may return null to leave the choice to the item's kind.
    if (auto object = it->second()) return object;
  }
  switch (kind) {
    case ItemKind::Button: return std::make_shared<Button>();
    case ItemKind::Slider: return std::make_shared<Slider>();
    case ItemKind::ProgressBar: return std::make_shared<ProgressBar>();
    case ItemKind::Image: return std::make_shared<Image>();
    case ItemKind::Component: break;
  }
  return std::make_shared<Component>();
}

}  // namespace ui
