// An offscreen screenshot of the fixture package's screen, built by the toolkit
// and drawn by the tree renderer, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "desktop/offscreen.h"
#include "engine/engine.h"
#include "pixels.h"
#include "ui/component.h"
#include "ui/format/package_loader.h"
#include "ui/packages.h"
#include "ui/root.h"
#include "ui/text_field.h"

namespace desktop {
namespace {

using testing::census;
using testing::pixelAt;
using testing::Rgba;

const std::filesystem::path kFixture = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/ui/fixture/UITest";

void expectColor(SDL_Surface* s, int x, int y, Rgba want, int tolerance = 2) {
  const Rgba got = pixelAt(s, x, y);
  EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
}

class FixtureScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ui::setDefaultFont("Microsoft YaHei");
    std::string error;
    auto package = ui::loadPackage(kFixture, &error);
    ASSERT_TRUE(package) << error;
    ui::Packages::addPackage(std::move(*package));
    ui::Root::reset();
    ui::Root::instance().setSize(1136, 640);
    screen = std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("UITest", "Screen"));
    ASSERT_TRUE(screen);
    ui::Root::instance().addChild(screen);
  }
  void TearDown() override {
    ui::Root::reset();
    ui::Packages::removeAll();
  }

  engine::Engine engine;
  std::shared_ptr<ui::Component> screen;
};

TEST_F(FixtureScreenshotTest, DrawsTheNightScreen) {
  OffscreenRenderer renderer;
  SurfacePtr shot = renderer.render(ui::Root::instance(), 1136, 640);
  ASSERT_TRUE(shot);
  SDL_Surface* s = shot.get();
  const std::filesystem::path file = std::filesystem::path(VELMORA_TEST_OUTPUT_DIR) / "fixture_screen.png";
  std::string error;
  ASSERT_TRUE(renderer.renderToPng(ui::Root::instance(), file, 1136, 640, &error)) << error;

  const Rgba night{0x1b, 0x2a, 0x49, 255};
  expectColor(s, 1100, 300, night);                       // "bg" graph in its night colour
  expectColor(s, 106, 532, {0xdf, 0xf3, 0xff, 255});      // picMask's ellipse fill
  expectColor(s, 101, 532, {0x3a, 0x7b, 0xd5, 255}, 40);  // ... and its outline
  expectColor(s, 40, 50, {0x2d, 0x3e, 0x50, 255});        // panel's rounded graph
  expectColor(s, 21, 21, night);                          // ... rounded off at the corner
  // "virus": grayed yellow-green at alpha 0.8 over the night colour, centred on its anchor.
  expectColor(s, 800, 200, {143, 146, 152, 255}, 3);

  // The title in gold, with a dark outline.
  const auto title = census(s, {368, 180, 400, 60}, night);
  EXPECT_GT(title.count, 1500);
  EXPECT_TRUE(title.hueBands.count(1)) << "gold title";
  // The mask emoji in colour inside its picture.
  const auto mask = census(s, {112, 512, 40, 40}, {0xdf, 0xf3, 0xff, 255});
  EXPECT_GT(mask.count, 300);
  EXPECT_FALSE(mask.hueBands.empty());
}

}  // namespace
}  // namespace desktop
