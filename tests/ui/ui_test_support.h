// Shared set-up of the ui tests: a fresh engine on the virtual clock, a reset
// root and the fixture package UITest loaded from tests/ui/fixture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "ui/format/package_loader.h"
#include "ui/ui.h"

namespace uitest {

inline std::filesystem::path fixtureDir() {
  return std::filesystem::path(VELMORA_SOURCE_DIR) / "tests" / "ui" / "fixture" / "UITest";
}

// The fixture package, parsed once per process.
inline const ui::PackageData& fixturePackage() {
  static const ui::PackageData data = [] {
    std::string error;
    auto loaded = ui::loadPackage(fixtureDir(), &error);
    if (!loaded) throw std::runtime_error("fixture package: " + error);
    return std::move(*loaded);
  }();
  return data;
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Root::reset();
    ui::Packages::removeAll();
    ui::ObjectFactory::clearExtensions();
    ui::Packages::addPackage(fixturePackage());
    liveAtStart_ = ui::Object::liveCount();
  }
  void TearDown() override {
    ui::Root::reset();
    ui::Packages::removeAll();
    ui::ObjectFactory::clearExtensions();
  }

  ui::Root& root() { return ui::Root::instance(); }

  std::shared_ptr<ui::Component> create(const std::string& item) {
    return std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("UITest", item));
  }

  template <class T = ui::Object>
  static std::shared_ptr<T> child(const std::shared_ptr<ui::Component>& parent, const std::string& name) {
    return std::dynamic_pointer_cast<T>(parent->getChild(name));
  }

  // Centre of `object` in window pixels (screen scale 1 unless a test sets one).
  ui::Point centreOf(const ui::Object& object) {
    return root().rootToScreen(object.localToRoot({object.width() / 2, object.height() / 2}));
  }

  void tap(const ui::Object& object, int touchId = 0) {
    const ui::Point p = centreOf(object);
    root().touchDown(touchId, p.x, p.y);
    root().touchUp(touchId, p.x, p.y);
  }

  engine::Engine engine_;
  std::size_t liveAtStart_ = 0;
};

// The fixture's "Screen" on the root, its idle transition stopped.
class ScreenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen = create("Screen");
    screen->getTransition("t0")->stop(false);
    root().addChild(screen);
  }
  std::shared_ptr<ui::Component> screen;
};

}  // namespace uitest
