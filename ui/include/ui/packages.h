// ui::Packages (the registry of added UI packages and item creation) and
// ui::ObjectFactory (classes registered for item URLs).
//
// Creating an item: the factory makes the registered class (or the default
// kind object); the toolkit builds it from the package (size and pivot, page
// selectors, children in index order, each inner component complete with its
// own onConstruct, relations, transitions, pages applied); the kind setup
// runs (button, slider, progress bar); onConstruct runs last, once; then
// transitions set to play by themselves start.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/format/package_data.h"

namespace ui {

class Object;

class Packages {
 public:
  static void setAssetsRoot(std::string root);
  static const std::string& assetsRoot();
  // Where <name>.stamps of packages checked whole at build time lie (see
  // PackageStamps); empty (the default): none.
  static void setStampsDir(std::string dir);
  // Adds <assetsRoot>/ui/<name>/; again: no change. A folder that matches its
  // stamps is read item by item from its compiled items, each when the item is
  // first created or found; a change then found reads the folder whole (a
  // broken file throws engine::FatalError naming it). Any other folder is read
  // and checked whole now. False + error log when missing or invalid.
  static bool addPackage(const std::string& name);
  // As addPackage for a package the program cannot run without: when it is
  // missing or invalid, throws engine::FatalError with the loader's message,
  // which names the file.
  static void requirePackage(const std::string& name);
  // Adds an in-memory package (tests, tools); replaces one of the same name.
  static void addPackage(PackageData package);
  static bool hasPackage(const std::string& name);
  // Valid until the package is replaced or removed; every item read (see addPackage).
  static const PackageData* package(const std::string& name);
  // The package and its item, only that item read (and what creating it
  // creates); nulls when the package is not added, a null item when it has no
  // such item.
  static std::pair<const PackageData*, const ItemData*> findItem(const std::string& package,
                                                                 const std::string& item);
  // For tests.
  static void removeAll();

  // Null when the package is not added or has no such item (a missing item also logs).
  static std::shared_ptr<Object> createObject(const std::string& package, const std::string& item);
  // "ui://<packageId><itemId>" or "ui://<Package>/<Item>".
  static std::shared_ptr<Object> createObjectFromURL(const std::string& url);
  // The package and item of a URL, or nulls.
  static std::pair<const PackageData*, const ItemData*> findURL(const std::string& url);
};

class ObjectFactory {
 public:
  using Creator = std::function<std::shared_ptr<Object>()>;
  // Again for the same URL replaces the creator; applies to packages added before.
  static void setExtension(const std::string& url, Creator creator);
  static std::size_t extensionCount();
  // URLs in the order first registered.
  static std::vector<std::string> extensionOrder();
  static void clearExtensions();
  // The registered class for `url`, or the default object of `kind`.
  static std::shared_ptr<Object> create(const std::string& url, ItemKind kind);
};

}  // namespace ui
