// The tree renderer draws nothing of the views that an opaque full-screen
// view covers.
#include "desktop/tree_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "pixels.h"

namespace desktop {
namespace {

std::shared_ptr<ui::Graph> filled(float x, float y, float w, float h, ui::Color fill) {
  auto graph = std::make_shared<ui::Graph>();
  graph->setPosition(x, y);
  graph->setSize(w, h);
  graph->setColor(fill);
  return graph;
}

TEST(TreeRendererTest, ViewsUnderAnOpaqueFullScreenViewAreNotDrawn) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlSubsystem sdl{0};
  TextRenderer text;
  SurfacePtr picture = makeArgbSurface(200, 100);
  RendererPtr renderer{SDL_CreateSoftwareRenderer(picture.get())};
  Canvas canvas{renderer.get(), text};
  TreeRenderer tree{canvas};
  std::vector<Canvas::DrawnQuad> quads;
  canvas.recordQuads(&quads);

  auto top = std::make_shared<ui::Component>();
  top->setSize(200, 100);
  top->addChild(filled(0, 0, 200, 100, {220, 40, 40, 255}));  // the menu
  auto screen = filled(0, 0, 200, 100, {40, 60, 220, 255});   // an opaque screen over it
  top->addChild(screen);
  top->addChild(filled(50, 25, 100, 50, {40, 200, 60, 128}));  // a dialog over both

  const auto frame = [&] {
    quads.clear();
    canvas.clear({0, 0, 0, 255});
    tree.draw(*top, {});
    canvas.endFrame();
    return quads.size();
  };
  EXPECT_EQ(frame(), 2u) << "the screen and the dialog";
  EXPECT_EQ(testing::pixelAt(picture.get(), 5, 5).b, 220);
  screen->setAlpha(0.5f);
  EXPECT_EQ(frame(), 3u) << "a see-through screen shows the menu";
}

}  // namespace
}  // namespace desktop
