// A frame drawn only where it differs from the one shown before has the
// pixels of the frame drawn whole; a frame like the one shown is not drawn.
#include "desktop/retained_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tuple>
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
  explicit Picture(TextRenderer& text) : canvas(renderer.get(), text, pixels.get()) {}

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
  auto cloud = shape(ui::GraphShape::Ellipse, {230, 230, 250, 200}, 30, 70, 40, 30);  // comes and goes
  top->addChild(cloud);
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
  // A rounded panel the virus wanders under, with a badge blinking on it: redrawn from the panel up.
  top->addChild(shape(ui::GraphShape::Rect, {250, 250, 240, 255}, 180, 30, 50, 100, 10));
  auto badge = shape(ui::GraphShape::Ellipse, {230, 60, 60, 255}, 195, 60, 14, 14);
  top->addChild(badge);
  top->addChild(shape(ui::GraphShape::Rect, {0, 0, 0, 120}, 150, 20, 60, 60));  // a dim over part of it
  // A frame the virus wanders in and out of: drawn only around what it frames.
  top->addChild(shape(ui::GraphShape::Rect, {0, 0, 0, 0}, 50, 30, 90, 70, 8));

  Picture retained(text), whole(text);
  RetainedFrame frame;
  for (int step = 0; step < 24; ++step) {
    SCOPED_TRACE(step);
    // The virus wobbles, grows and wanders; the label moves now and then; the cloud comes and goes.
    virus->setRotation(static_cast<float>((step * 7) % 20) - 10);
    virus->setScale(1 + 0.03f * static_cast<float>(step % 5), 1 + 0.02f * static_cast<float>(step % 3));
    virus->setPosition(60 + 4.5f * static_cast<float>(step), 40 + static_cast<float>(step % 4));
    if (step % 6 == 5) label->setX(label->x() - 17);
    cloud->setVisible(step % 3 != 0);
    badge->setPosition(195 + static_cast<float>(step % 4), 60 + static_cast<float>(step % 3));
    card->setScale(1 + 0.013f * static_cast<float>(step), 1 + 0.011f * static_cast<float>(step));
    std::vector<DrawnQuad> quads = retained.quads(*top);
    ASSERT_TRUE(std::any_of(quads.begin(), quads.end(), [](const DrawnQuad& q) { return q.clear.w > 0; }));
    frame.draw(retained.renderer.get(), quads, true, &retained.canvas.resampler());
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
  EXPECT_TRUE(frame.draw(picture.renderer.get(), quads, true, &picture.canvas.resampler()));
  quads = picture.quads(*top);
  EXPECT_FALSE(frame.draw(picture.renderer.get(), quads, true, &picture.canvas.resampler()));
  SDL_FillRect(picture.pixels.get(), nullptr, 0);  // the shown pixels are lost
  frame.forget();
  quads = picture.quads(*top);
  EXPECT_TRUE(frame.draw(picture.renderer.get(), quads, true, &picture.canvas.resampler()));
  Picture whole(text);
  whole.drawWhole(*top);
  EXPECT_TRUE(samePixels(picture.pixels.get(), whole.pixels.get()));
}

DrawnQuad filled(int x, int y, int size = 10) {
  DrawnQuad q;
  q.copy = {x, y, size, size};
  q.fill = {1, 2, 3, 255};
  return q;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST_F(RetainedFrameTest, TheDamageIsWhereQuadsDifferInSeparateAreas) {
  const std::vector<DrawnQuad> before{filled(0, 0), filled(50, 0), filled(100, 100)};
  EXPECT_TRUE(damage(before, before).empty());
  std::vector<DrawnQuad> moved = before;
  moved[1] = filled(55, 0);
  moved[2] = filled(104, 100);
  const std::vector<SDL_Rect> areas = damage(before, moved);
  ASSERT_EQ(areas.size(), 2u) << "two changes apart";
  EXPECT_EQ(areas[0].x, 50);
  EXPECT_EQ(areas[0].w, 15);
  EXPECT_EQ(areas[1].x, 100);
  EXPECT_EQ(areas[1].w, 14);
}

// A screen of wobbling pictures (the achievement screen's ten cards) redraws each apart, up to
// eight: joining two would redraw the card edges and the gap between them too.
TEST_F(RetainedFrameTest, SeparateChangesAreRedrawnApartUpToEightAndPastThatJoinedWhereThatAddsLeast) {
  for (const int changes : {5, 8, 9}) {
    SCOPED_TRACE(changes);
    std::vector<DrawnQuad> before, after;
    for (int i = 0; i < changes; ++i) {
      // Five to a row, 100 px apart, but the second row's first two are 60 px apart.
      const int x = i < 5 ? i * 100 : 500 + (i - 5) * (i < 7 ? 60 : 100), y = i < 5 ? 0 : 100;
      before.push_back(filled(x, y, 40));
      after.push_back(filled(x + 2, y, 40));
    }
    std::vector<SDL_Rect> areas = damage(before, after);
    ASSERT_EQ(areas.size(), static_cast<std::size_t>(std::min(changes, 8)));
    long long pixels = 0;
    for (const SDL_Rect& area : areas) pixels += static_cast<long long>(area.w) * area.h;
    // Each change is 42 x 40; the ninth joins the two nearest, with the 18 px between them.
    const long long joined = changes > 8 ? 18 * 40 : 0;
    EXPECT_EQ(pixels, changes * 42 * 40 + joined);
  }
}

// A quad that comes or goes between others damages its own pixels and those
// of the quads that changed, not everything drawn between them.
TEST_F(RetainedFrameTest, AQuadThatComesOrGoesDamagesOnlyWhatItCovers) {
  // Eight quads along a row, 40 px apart, under a large backdrop that stays.
  std::vector<DrawnQuad> row{filled(0, 0, 200)};
  for (int i = 0; i < 8; ++i) row.push_back(filled(i * 40, 150));
  // The row with some quads replaced, then one taken out at eraseAt and one put in at insertAt (0: none).
  const auto with = [&](std::vector<std::pair<std::size_t, DrawnQuad>> changes, std::size_t insertAt,
                        std::size_t eraseAt) {
    std::vector<DrawnQuad> quads = row;
    for (auto& [index, quad] : changes) quads[index] = quad;
    if (eraseAt != 0) quads.erase(quads.begin() + static_cast<std::ptrdiff_t>(eraseAt));
    if (insertAt != 0) quads.insert(quads.begin() + static_cast<std::ptrdiff_t>(insertAt), filled(300, 300));
    return quads;
  };
  struct Case {
    const char* what;
    std::vector<DrawnQuad> before, after;
    std::vector<SDL_Rect> damaged;
  };
  const std::vector<Case> cases{
      {"one comes mid-list", row, with({}, 4, 0), {{300, 300, 10, 10}}},
      {"one goes mid-list", with({}, 4, 0), row, {{300, 300, 10, 10}}},
      {"one comes after a quad that moved",
       row,
       with({{2, filled(44, 152)}}, 6, 0),
       {{40, 150, 14, 12}, {300, 300, 10, 10}}},
      {"one goes between two that moved",
       with({}, 5, 0),
       with({{1, filled(3, 150)}, {7, filled(240, 155)}}, 0, 0),
       {{0, 150, 13, 10}, {240, 150, 10, 15}, {300, 300, 10, 10}}},
      {"one goes as the last one moves",
       row,
       with({{8, filled(282, 150)}}, 0, 3),
       {{80, 150, 10, 10}, {280, 150, 12, 10}}},
  };
  const auto byPlace = [](const SDL_Rect& a, const SDL_Rect& b) {
    return std::tie(a.x, a.y) < std::tie(b.x, b.y);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SDL_Rect> areas = damage(c.before, c.after);
    std::sort(areas.begin(), areas.end(), byPlace);
    ASSERT_EQ(areas.size(), c.damaged.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
      EXPECT_TRUE(sameRect(areas[i], c.damaged[i]))
          << i << ": " << areas[i].x << "," << areas[i].y << " " << areas[i].w << "x" << areas[i].h;
    }
  }
}

TEST_F(RetainedFrameTest, WhenTooManyQuadsChangeAsOthersComeEverythingBetweenIsDamaged) {
  std::vector<DrawnQuad> before, after;
  for (int i = 0; i < 200; ++i) {
    before.push_back(filled(i, 0, 2));
    after.push_back(filled(i, 1, 2));  // every quad moved a pixel down
  }
  after.insert(after.begin() + 100, filled(500, 500, 2));
  const std::vector<SDL_Rect> areas = damage(before, after);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_TRUE(sameRect(areas[0], {0, 0, 201, 3}) || sameRect(areas[1], {0, 0, 201, 3}));
}

}  // namespace
}  // namespace desktop
