// Shared set-up of the ui_package tests, which link ui_package alone: a fresh
// engine and root, no registered classes, and the package UIVelmora (parsed
// once per process) added.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "UIVelmora/UIVelmoraClasses.h"
#include "engine/engine.h"
#include "ui/format/package_loader.h"
#include "ui/ui.h"
#include "ui_package/achieve_item.h"
#include "ui_package/comp_trash.h"
#include "ui_package/story_item.h"

namespace uipackagetest {

inline std::filesystem::path assetsDir() { return std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"; }

// A package of assets/ui, parsed once per process.
inline const ui::PackageData& packageData(const std::string& name) {
  static std::map<std::string, ui::PackageData> cache;
  auto found = cache.find(name);
  if (found == cache.end()) {
    std::string error;
    auto loaded = ui::loadPackage(assetsDir() / "ui" / name, &error);
    if (!loaded) throw std::runtime_error("package " + name + ": " + error);
    found = cache.emplace(name, std::move(*loaded)).first;
  }
  return found->second;
}

// Registers UIVelmora's classes as ui_package has them: its own hand-written classes
// complete their forms, and the forms that shell completes stand for themselves.
inline void registerPackageClasses() {
  UIVelmora::UIVelmoraCompletions completions;
  completions.achieveitem = [] { return std::make_shared<UIVelmora::UI_achieveitem>(); };
  completions.storyitem = [] { return std::make_shared<UIVelmora::UI_storyitem>(); };
  completions.compTrash = [] { return std::make_shared<UIVelmora::UI_compTrash>(); };
  UIVelmora::UIVelmoraClasses::registerAll(completions);
}

class UiPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    ui::Packages::addPackage(packageData("UIVelmora"));
  }
  void TearDown() override { reset(); }

  static void reset() {
    ui::Root::reset();
    ui::Packages::removeAll();
    ui::ObjectFactory::clearExtensions();
  }

  engine::Engine engine_;
};

}  // namespace uipackagetest
