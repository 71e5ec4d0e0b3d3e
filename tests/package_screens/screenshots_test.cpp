// An offscreen picture of every screen and dialog and of each level view's
// three panels, written to the build tree for people to look at; none blank.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UIVelmora/UIVelmoraBinder.h"
#include "desktop/offscreen.h"
#include "desktop/pixels.h"
#include "engine/engine.h"
#include "ui/format/package_loader.h"
#include "ui/ui.h"

namespace {

// Draws the exported package items whose names start with "UI" or "level" offscreen, fails those
// with too little detail, and leaves a PNG of each picture. The suite's set-up adds the package
// and binds its classes once, and itemNames reads the same package from disk to learn what to
// draw. Each loop resets the root before creating the next item, so a picture holds one screen and
// nothing of the one before.
constexpr int kWidth = 1136;
constexpr int kHeight = 640;

const std::filesystem::path kOutput = std::filesystem::path(VELMORA_TEST_OUTPUT_DIR) / "package_screens";

// A package that fails to load records a failure and gives an empty list. The count checks in the
// tests then fail too, so a loop over nothing can't pass.
std::vector<std::string> itemNames(const std::string& prefix) {
  std::string error;
  auto package = ui::loadPackage(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets/ui/UIVelmora", &error);
  EXPECT_TRUE(package) << error;
  std::vector<std::string> names;
  if (!package) return names;
  for (const auto& item : package->items) {
    if (item.exported && item.name.rfind(prefix, 0) == 0) names.push_back(item.name);
  }
  return names;
}

class PackageScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ui::Packages::setAssetsRoot(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets");
    ASSERT_TRUE(ui::Packages::addPackage("UIVelmora"));
    UIVelmora::UIVelmoraBinder::BindAll();
    std::filesystem::create_directories(kOutput);
  }
  void TearDown() override { ui::Root::reset(); }

  // The ASSERT leaves only this helper, so the caller's loop goes on to its next item. The detail
  // check is an EXPECT, so the PNG of a blank-looking picture is still written for someone to look
  // at.
  void expectPicture(const std::string& name, double minimumDetail) {
    auto surface = renderer_.render(ui::Root::instance(), kWidth, kHeight);
    ASSERT_TRUE(surface) << name;
    EXPECT_GT(desktop::testing::detailShare(surface.get()), minimumDetail) << name << " looks blank";
    EXPECT_TRUE(renderer_.renderToPng(ui::Root::instance(), kOutput / (name + ".png"), kWidth, kHeight))
        << name;
  }

  // TearDown runs before the members are destroyed, so the root is reset while this engine still
  // exists.
  engine::Engine engine_;
  desktop::OffscreenRenderer renderer_;
};

TEST_F(PackageScreens, EveryScreenAndDialogIsDrawn) {
  const auto names = itemNames("UI");
  EXPECT_EQ(names.size(), 25u);
  for (const auto& name : names) {
    ui::Root::reset();
    auto screen = std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("UIVelmora", name));
    ASSERT_NE(screen, nullptr) << name;
    screen->ShowUI();
    engine_.advance(0.5);  // let opening transitions settle
    expectPicture(name, 0.002);
  }
}

TEST_F(PackageScreens, EveryLevelViewShowsItsThreePanels) {
  const auto names = itemNames("level");
  EXPECT_EQ(names.size(), 40u);
  for (const auto& name : names) {
    ui::Root::reset();
    auto view = std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("UIVelmora", name));
    ASSERT_NE(view, nullptr) << name;
    view->ShowUI();
    auto panels = view->getController("sceneChange");
    ASSERT_NE(panels, nullptr) << name;
    ASSERT_EQ(panels->pageCount(), 3) << name;
    for (int page = 0; page < 3; ++page) {
      panels->setSelectedIndex(page, false);
      engine_.advance(0.1);
      // Three pages for each of 40 views make 120 pictures, named by page from _panel0 to _panel2.
      expectPicture(name + "_panel" + std::to_string(page), 0.05);
    }
  }
}

}  // namespace
