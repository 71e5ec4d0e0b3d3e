// Offscreen screenshots of hand-built UI trees: shapes in their colours,
// transforms, alpha, grayed, clipping, Chinese text and colour emoji.
#include "desktop/offscreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <tuple>

#include "pixels.h"
#include "ui/component.h"
#include "ui/graph.h"
#include "ui/image.h"
#include "ui/list.h"
#include "ui/text_field.h"

namespace desktop {
namespace {

using testing::census;
using testing::pixelAt;
using testing::readPicture;
using testing::Rgba;

const ui::Color kBackground{32, 48, 64, 255};
const Rgba kBackgroundRgba{32, 48, 64, 255};

std::shared_ptr<ui::Graph> addGraph(ui::Component& parent, ui::GraphShape shape, ui::Color fill, float x,
                                    float y, float w, float h) {
  auto graph = std::make_shared<ui::Graph>();
  ui::GraphData data;
  data.shape = shape;
  data.fill = fill;
  graph->setShape(data);
  graph->setPosition(x, y);
  graph->setSize(w, h);
  parent.addChild(graph);
  return graph;
}

ui::Primitive textPrimitive(std::string text, float x, float y, float w, float h, float size) {
  ui::Primitive p;
  p.shape = ui::PrimitiveShape::Text;
  p.text = std::move(text);
  p.x = x;
  p.y = y;
  p.w = w;
  p.h = h;
  p.size = size;
  return p;
}

class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ui::setDefaultFont("Microsoft YaHei");  // not installed: mapped through fontconfig

    screen = std::make_shared<ui::Component>();
    screen->setSize(1136, 640);
    ui::LookData backdrop;
    ui::Primitive fill;
    fill.w = 1136;
    fill.h = 640;
    fill.fill = kBackground;
    backdrop.primitives.push_back(fill);
    screen->setLook(backdrop);

    addGraph(*screen, ui::GraphShape::Rect, {220, 20, 60, 255}, 100, 100, 200, 100);
    addGraph(*screen, ui::GraphShape::Ellipse, {50, 205, 50, 255}, 400, 100, 120, 120);
    addGraph(*screen, ui::GraphShape::Rect, {30, 144, 255, 255}, 600, 100, 100, 100)->setGrayed(true);
    addGraph(*screen, ui::GraphShape::Rect, {255, 255, 255, 255}, 760, 100, 100, 100)->setAlpha(0.5f);
    auto turned = addGraph(*screen, ui::GraphShape::Rect, {255, 215, 0, 255}, 950, 150, 100, 100);
    turned->setPivot(0.5f, 0.5f, true);
    turned->setRotation(45);
    auto hidden = addGraph(*screen, ui::GraphShape::Rect, {255, 0, 255, 255}, 20, 20, 40, 40);
    hidden->setVisible(false);

    // A clipping box whose child reaches out of it.
    auto box = std::make_shared<ui::Component>();
    box->setPosition(100, 480);
    box->setSize(100, 100);
    box->setClipsChildren(true);
    addGraph(*box, ui::GraphShape::Rect, {255, 140, 0, 255}, 50, 50, 200, 30);
    screen->addChild(box);

    auto title = std::make_shared<ui::TextField>();
    ui::TextData format;
    format.text = "口罩大作战";
    format.fontSize = 48;
    format.color = {255, 255, 255, 255};
    format.align = ui::HAlign::Center;
    format.verticalAlign = ui::VAlign::Middle;
    format.autoSize = ui::TextAutoSize::None;
    title->setFormat(format);
    title->setPosition(100, 300);
    title->setSize(400, 80);
    screen->addChild(title);

    auto emoji = std::make_shared<ui::Image>();
    ui::LookData picture;
    picture.width = 150;
    picture.height = 50;
    picture.primitives.push_back(textPrimitive("😷🦠🧼", 0, 0, 150, 50, 32));
    emoji->setLook(picture);
    emoji->setPosition(600, 300);
    emoji->setSize(300, 100);  // the look is scaled from its 150 x 50 box
    screen->addChild(emoji);
  }

  void TearDown() override { screen->dispose(); }

  std::shared_ptr<ui::Component> screen;
};

TEST_F(OffscreenTest, DrawsShapesTextAndEmoji) {
  OffscreenRenderer renderer;
  SurfacePtr shot = renderer.render(*screen, 1136, 640);
  ASSERT_TRUE(shot);
  SDL_Surface* s = shot.get();

  const std::filesystem::path file = std::filesystem::path(VELMORA_TEST_OUTPUT_DIR) / "offscreen_shapes.png";
  std::string error;
  ASSERT_TRUE(renderer.renderToPng(*screen, file, 1136, 640, &error)) << error;
  SurfacePtr loaded = readPicture(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->w, 1136);
  const Rgba reread = pixelAt(loaded.get(), 200, 150);
  EXPECT_EQ(reread.r, 220);
  EXPECT_EQ(reread.g, 20);

  const auto expectPixel = [&](int x, int y, Rgba want) {
    const Rgba got = pixelAt(s, x, y);
    EXPECT_NEAR(got.r, want.r, 2) << x << "," << y;
    EXPECT_NEAR(got.g, want.g, 2) << x << "," << y;
    EXPECT_NEAR(got.b, want.b, 2) << x << "," << y;
  };
  expectPixel(200, 150, {220, 20, 60, 255});       // rect
  expectPixel(460, 160, {50, 205, 50, 255});       // ellipse centre
  expectPixel(405, 105, kBackgroundRgba);          // outside the ellipse, inside its box
  expectPixel(650, 150, {123, 123, 123, 255});     // grayed blue (luma of 30,144,255)
  expectPixel(810, 150, {144, 152, 160, 255});     // white at half alpha over the backdrop
  expectPixel(950, 150, {255, 215, 0, 255});       // rotated square around its pivot
  expectPixel(950, 150 - 65, {255, 215, 0, 255});  // its top corner after 45 degrees
  expectPixel(903, 103, kBackgroundRgba);          // the unrotated corner is empty
  expectPixel(40, 40, kBackgroundRgba);            // hidden graph
  expectPixel(175, 540, {255, 140, 0, 255});       // clipped child inside its box
  expectPixel(230, 540, kBackgroundRgba);          // ... and cut outside it

  const auto text = census(s, {100, 300, 400, 80}, kBackgroundRgba);
  EXPECT_GT(text.count, 1500);                                         // five Chinese characters of 48 px
  EXPECT_EQ(census(s, {100, 300, 70, 80}, kBackgroundRgba).count, 0);  // centred: the left part is empty

  const auto emoji = census(s, {600, 300, 300, 100}, kBackgroundRgba);
  EXPECT_GT(emoji.count, 3000);
  EXPECT_GE(emoji.hueBands.size(), 3u) << "emoji should be drawn in several colours";
}

TEST_F(OffscreenTest, AScrolledListDrawsItsEntriesOnlyInsideItsFrameAndTheOuterClip) {
  // The list (300..500 x 100..300) stands half outside a clipping box (0..400 x 0..400).
  auto box = std::make_shared<ui::Component>();
  box->setSize(400, 400);
  box->setClipsChildren(true);
  auto list = std::make_shared<ui::List>();
  list->setPosition(300, 100);
  list->setSize(200, 200);
  ui::ListData settings;
  settings.overflow = ui::Overflow::Scroll;
  list->setSettings(settings);
  const ui::Color colours[] = {{220, 20, 60, 255}, {50, 205, 50, 255}, {30, 144, 255, 255}};
  for (const ui::Color& colour : colours) {
    auto entry = std::make_shared<ui::Component>();
    entry->setSize(200, 100);
    addGraph(*entry, ui::GraphShape::Rect, colour, 0, 0, 200, 100);
    list->addItem(entry);
  }
  list->setScrollPosition(0, 50);  // on the root: red 50..150, green 150..250, blue 250..350
  box->addChild(list);
  screen->removeChildren();
  screen->addChild(box);

  OffscreenRenderer renderer;
  SurfacePtr shot = renderer.render(*screen, 1136, 640);
  ASSERT_TRUE(shot);
  const auto expectRgb = [&](int x, int y, const Rgba& want) {
    const Rgba got = pixelAt(shot.get(), x, y);
    EXPECT_EQ(std::make_tuple(got.r, got.g, got.b), std::make_tuple(want.r, want.g, want.b)) << x << "," << y;
  };
  expectRgb(350, 120, {220, 20, 60, 255});   // red inside the frame
  expectRgb(350, 70, kBackgroundRgba);       // red above the frame is cut
  expectRgb(350, 200, {50, 205, 50, 255});   // green
  expectRgb(350, 280, {30, 144, 255, 255});  // blue inside the frame
  expectRgb(350, 330, kBackgroundRgba);      // blue below the frame is cut
  expectRgb(450, 200, kBackgroundRgba);      // inside the list, outside the outer box
}

TEST_F(OffscreenTest, LetterboxesIntoOtherSizes) {
  OffscreenRenderer renderer;
  renderer.setBackground({0, 0, 0, 255});
  // Same shape, half the size.
  SurfacePtr half = renderer.render(*screen, 568, 320);
  ASSERT_TRUE(half);
  EXPECT_EQ(pixelAt(half.get(), 100, 75).r, 220);
  // Taller output: bars above and below, the design box centred.
  SurfacePtr tall = renderer.render(*screen, 1136, 800);
  ASSERT_TRUE(tall);
  EXPECT_EQ(pixelAt(tall.get(), 500, 40).r, 0);
  EXPECT_EQ(pixelAt(tall.get(), 500, 40).b, 0);
  EXPECT_EQ(pixelAt(tall.get(), 200, 150 + 80).r, 220);
  EXPECT_EQ(pixelAt(tall.get(), 500, 80 + 5).b, 64);
  // Nothing reaches into the bars, not even what lies outside the design box.
  addGraph(*screen, ui::GraphShape::Rect, {220, 20, 60, 255}, -200, 600, 1500, 300);
  tall = renderer.render(*screen, 1136, 800);
  ASSERT_TRUE(tall);
  EXPECT_EQ(census(tall.get(), {0, 720, 1136, 80}, {0, 0, 0, 255}, 0).count, 0);
  EXPECT_EQ(pixelAt(tall.get(), 500, 710).r, 220);
}

TEST_F(OffscreenTest, WritesAPngWithoutAnyVideoDriver) {
  setenv("SDL_VIDEODRIVER", "noSuchDriver", 1);
  const std::filesystem::path file = std::filesystem::path(VELMORA_TEST_OUTPUT_DIR) / "offscreen_novideo.png";
  std::filesystem::remove(file);
  std::string error;
  EXPECT_TRUE(renderToPng(*screen, file, 320, 180, &error)) << error;
  const SurfacePtr picture = readPicture(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->w, 320);
  EXPECT_EQ(picture->h, 180);
  const Rgba rect = pixelAt(picture.get(), 56, 42);  // the red rectangle's centre, scaled
  EXPECT_EQ(std::make_tuple(rect.r, rect.g, rect.b), std::make_tuple(220, 20, 60));
  EXPECT_NEAR(pixelAt(picture.get(), 5, 170).b, 64, 2) << "the backdrop";
  EXPECT_FALSE(renderToPng(*screen, "/proc/no/such/dir/x.png", 32, 18, &error));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace desktop
