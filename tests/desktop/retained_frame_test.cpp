// A frame drawn only where it differs from the one shown before has the
// pixels of the frame drawn whole; a frame like the one shown is not drawn.
#include "desktop/retained_frame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "desktop/tree_renderer.h"
#include "engine/scoped_env.h"
#include "ui/ui.h"

namespace desktop {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;

// A software renderer on a picture, with a canvas and a tree renderer of its own.
struct Picture {
  SurfacePtr pixels = makeArgbSurface(kWidth, kHeight);
  RendererPtr renderer{SDL_CreateSoftwareRenderer(pixels.get())};
  Canvas canvas;
  TreeRenderer tree{canvas};
  explicit Picture(TextRenderer& text) : canvas(renderer.get(), text) {}

  std::vector<DrawnQuad> quads(const ui::Object& top) {
    std::vector<DrawnQuad> frame;
    canvas.deferDrawing(&frame);
    canvas.resetTransform();
    canvas.clear({10, 20, 30, 255});
    tree.draw(top, {});
    canvas.deferDrawing(nullptr);
    return frame;
  }
  void drawWhole(const ui::Object& top) {
    canvas.resetTransform();
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    canvas.clear({10, 20, 30, 255});
    tree.draw(top, {});
    SDL_RenderPresent(renderer.get());
    canvas.endFrame();
  }
};

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < kHeight; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    if (std::memcmp(rowA, rowB, kWidth * 4) != 0) return false;
  }
  return true;
}

std::shared_ptr<ui::Graph> shape(ui::GraphShape kind, ui::Color fill, float x, float y, float w, float h,
                                 float radius = 0) {
  auto graph = std::make_shared<ui::Graph>();
  graph->setShape({kind, fill, ui::Color{255, 255, 255, 255}, 2, radius});
  graph->setPosition(x, y);
  graph->setSize(w, h);
  return graph;
}

class RetainedFrameTest : public ::testing::Test {
 protected:
  // Set before the text renderer's font thread starts: a setenv while it reads
  // the environment can crash it.
  testing_support::ScopedEnv videoDriver{"SDL_VIDEODRIVER", "dummy"};
  SdlSubsystem sdl{0};
  TextRenderer text;
};

TEST_F(RetainedFrameTest, DrawnWhereItChangedAFrameHasThePixelsOfTheWholeFrame) {
  auto top = std::make_shared<ui::Component>();
  top->setSize(kWidth, kHeight);
  top->addChild(shape(ui::GraphShape::Rect, {200, 180, 120, 255}, 10, 10, 220, 140, 12));
  auto virus = shape(ui::GraphShape::Ellipse, {90, 200, 60, 255}, 60, 40, 50, 50);
  virus->setPivot(0.5f, 0.5f);
  top->addChild(virus);
  auto label = std::make_shared<ui::TextField>();
  ui::TextData format;
  format.text = "病毒 virus";
  format.fontSize = 14;
  label->setFormat(format);
  label->setPosition(120, 100);
  label->setSize(100, 24);
  top->addChild(label);
  auto card = shape(ui::GraphShape::Rect, {240, 120, 40, 255}, 20, 100, 150, 30, 6);  // grows upright
  top->addChild(card);
  top->addChild(shape(ui::GraphShape::Rect, {0, 0, 0, 120}, 150, 20, 60, 60));  // a dim over part of it

  Picture retained(text), whole(text);
  RetainedFrame frame;
  for (int step = 0; step < 24; ++step) {
    SCOPED_TRACE(step);
    // The virus wobbles, grows and wanders; the label moves now and then.
    virus->setRotation(static_cast<float>((step * 7) % 20) - 10);
    virus->setScale(1 + 0.03f * static_cast<float>(step % 5), 1 + 0.02f * static_cast<float>(step % 3));
    virus->setPosition(60 + 4.5f * static_cast<float>(step), 40 + static_cast<float>(step % 4));
    if (step % 6 == 5) label->setX(label->x() - 17);
    card->setScale(1 + 0.013f * static_cast<float>(step), 1 + 0.011f * static_cast<float>(step));
    std::vector<DrawnQuad> quads = retained.quads(*top);
    frame.draw(retained.renderer.get(), quads, true);
    retained.canvas.endFrame();
    whole.drawWhole(*top);
    ASSERT_TRUE(samePixels(retained.pixels.get(), whole.pixels.get()));
  }
}

TEST_F(RetainedFrameTest, AFrameLikeTheOneShownIsNotDrawnAndForgettingDrawsItWhole) {
  auto top = std::make_shared<ui::Component>();
  top->setSize(kWidth, kHeight);
  top->addChild(shape(ui::GraphShape::Ellipse, {90, 200, 60, 255}, 60, 40, 50, 50));
  Picture picture(text);
  RetainedFrame frame;
  std::vector<DrawnQuad> quads = picture.quads(*top);
  EXPECT_TRUE(frame.draw(picture.renderer.get(), quads, true));
  quads = picture.quads(*top);
  EXPECT_FALSE(frame.draw(picture.renderer.get(), quads, true));
  SDL_FillRect(picture.pixels.get(), nullptr, 0);  // the shown pixels are lost
  frame.forget();
  quads = picture.quads(*top);
  EXPECT_TRUE(frame.draw(picture.renderer.get(), quads, true));
  Picture whole(text);
  whole.drawWhole(*top);
  EXPECT_TRUE(samePixels(picture.pixels.get(), whole.pixels.get()));
}

TEST_F(RetainedFrameTest, TheDamageIsWhereQuadsDifferInSeparateAreas) {
  const auto quad = [](int x, int y) {
    DrawnQuad q;
    q.copy = {x, y, 10, 10};
    q.fill = {1, 2, 3, 255};
    return q;
  };
  const std::vector<DrawnQuad> before{quad(0, 0), quad(50, 0), quad(100, 100)};
  EXPECT_TRUE(damage(before, before).empty());
  std::vector<DrawnQuad> moved = before;
  moved[1] = quad(55, 0);
  moved[2] = quad(104, 100);
  const std::vector<SDL_Rect> areas = damage(before, moved);
  ASSERT_EQ(areas.size(), 2u) << "two changes apart";
  EXPECT_EQ(areas[0].x, 50);
  EXPECT_EQ(areas[0].w, 15);
  EXPECT_EQ(areas[1].x, 100);
  EXPECT_EQ(areas[1].w, 14);
  std::vector<DrawnQuad> more = before;
  more.insert(more.begin() + 1, quad(20, 20));
  const std::vector<SDL_Rect> added = damage(before, more);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].x, 20);
  EXPECT_EQ(added[0].y, 20);
}

}  // namespace
}  // namespace desktop
