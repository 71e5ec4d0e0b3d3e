// The tree renderer draws nothing of the views that an opaque full-screen
// view covers, nor what lies under an opaque panel of a view above.
#include "desktop/tree_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "pixels.h"
#include "software_canvas.h"

namespace desktop {
namespace {

// Draws small view trees through `TreeRenderer` on a software canvas and judges the result by the
// quads recorded on the way to SDL. Each test wraps a frame in a lambda that empties the record,
// clears, draws the tree and ends the frame, then returns what that frame drew. Changing a view
// between two such frames shows whether covering and kept pictures follow the tree's current
// state.
std::shared_ptr<ui::Graph> filled(float x, float y, float w, float h, ui::Color fill) {
  auto graph = std::make_shared<ui::Graph>();
  graph->setPosition(x, y);
  graph->setSize(w, h);
  graph->setColor(fill);
  return graph;
}

class TreeRendererTest : public ::testing::Test, protected testing::SoftwareCanvas {
 protected:
  // The base class is constructed first and destroyed last, so `canvas` exists for as long as this
  // renderer refers to it.
  TreeRenderer tree{canvas};
};

TEST_F(TreeRendererTest, ViewsUnderAnOpaqueFullScreenViewAreNotDrawn) {
  auto top = std::make_shared<ui::Component>();
  top->setSize(200, 100);
  top->addChild(filled(0, 0, 200, 100, {220, 40, 40, 255}));  // the menu
  auto screen = filled(0, 0, 200, 100, {40, 60, 220, 255});   // an opaque screen over it
  top->addChild(screen);
  top->addChild(filled(50, 25, 100, 50, {40, 200, 60, 128}));  // a dialog over both

  const auto frame = [&] {
    // The canvas appends to this record, so without emptying it the counts of earlier frames would
    // add up.
    quads.clear();
    canvas.clear({0, 0, 0, 255});
    tree.draw(*top, {});
    canvas.endFrame();
    return quads.size();
  };
  // The dialog's fill has alpha 128, so it hides nothing beneath it.
  EXPECT_EQ(frame(), 2u) << "the screen and the dialog";
  // The point lies outside the dialog, which starts at (50, 25). Blue 220 is the screen's fill;
  // the menu's would be 40.
  EXPECT_EQ(testing::pixelAt(picture.get(), 5, 5).b, 220);
  screen->setAlpha(0.5f);
  EXPECT_EQ(frame(), 3u) << "a see-through screen shows the menu";
}

TEST_F(TreeRendererTest, WhatLiesUnderAnOpaquePanelOfAViewAboveIsNotDrawn) {
  auto top = std::make_shared<ui::Component>();
  top->setSize(200, 100);
  auto room = std::make_shared<ui::Component>();
  room->setSize(200, 100);
  auto hidden = filled(60, 30, 20, 20, {220, 40, 40, 255});
  // Spans x 125 to 155 while the panel ends at 140, so 15 pixels stay visible. `hidden`, at 60 to
  // 80, lies wholly within the panel's 40 to 140.
  auto peeking = filled(125, 30, 30, 20, {220, 40, 40, 255});
  room->addChild(hidden);
  room->addChild(peeking);
  auto dialog = std::make_shared<ui::Component>();
  dialog->setSize(200, 100);
  auto panel = filled(40, 10, 100, 80, {250, 250, 240, 255});
  dialog->addChild(panel);
  top->addChild(room);
  top->addChild(dialog);

  // Recognises a view by the top left corner of its untextured quad. This works because the three
  // fills start at different points and their parents sit at (0, 0).
  const auto drawn = [&](const std::shared_ptr<ui::Graph>& graph) {
    quads.clear();
    canvas.clear({0, 0, 0, 255});
    tree.draw(*top, {});
    canvas.endFrame();
    return std::any_of(quads.begin(), quads.end(), [&](const auto& q) {
      return q.texture == nullptr && q.copy.x == static_cast<int>(graph->x()) &&
             q.copy.y == static_cast<int>(graph->y());
    });
  };
  EXPECT_FALSE(drawn(hidden));
  EXPECT_TRUE(drawn(peeking)) << "out past the panel's edge";
  EXPECT_TRUE(drawn(panel));
  panel->setAlpha(0.9f);
  EXPECT_TRUE(drawn(hidden)) << "a see-through panel shows it";
}

// Texts of fields and of looks share the renderer's style as they are drawn: each is drawn with
// its own, and a changed text shows its new picture in the next frame.
TEST_F(TreeRendererTest, EachTextIsDrawnWithItsOwnStyleAndItsCurrentText) {
  auto top = std::make_shared<ui::Component>();
  top->setSize(200, 100);
  auto field = std::make_shared<ui::TextField>();
  ui::TextData format;
  format.text = "口罩";
  format.fontSize = 14;
  format.strokeColor = ui::Color{40, 60, 220, 255};
  format.strokeWidth = 2;
  field->setFormat(format);
  field->setSize(80, 30);
  ui::LookData look;
  look.width = 60;
  look.height = 30;
  look.primitives.resize(1);
  ui::Primitive& label = look.primitives[0];
  label.shape = ui::PrimitiveShape::Text;
  // Same text and size as the field, which leaves the stroke to tell the two pictures apart.
  label.text = format.text;
  label.size = format.fontSize;
  label.w = look.width;
  label.h = look.height;
  auto card = std::make_shared<ui::Image>();
  card->setLook(look);
  card->setPosition(100, 0);
  card->setSize(60, 30);
  // Lists the textures in drawing order; the same pointer in two frames means that the same
  // picture was used.
  const auto textures = [&] {
    quads.clear();
    canvas.clear({0, 0, 0, 255});
    tree.draw(*top, {});
    canvas.endFrame();
    std::vector<SDL_Texture*> drawn;
    for (const Canvas::DrawnQuad& q : quads) drawn.push_back(q.texture);
    return drawn;
  };
  top->addChild(card);
  const std::vector<SDL_Texture*> alone = textures();
  ASSERT_EQ(alone.size(), 1u);
  // Index 0 puts the field before the card, so a stroke left behind in the shared style would
  // reach the label.
  top->addChildAt(field, 0);
  const std::vector<SDL_Texture*> both = textures();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_NE(both[0], alone[0]) << "the field's stroke makes another picture";
  EXPECT_EQ(both[1], alone[0]) << "the label after it is drawn without the field's stroke";

  field->setText("洗手");
  const std::vector<SDL_Texture*> changed = textures();
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_NE(changed[0], both[0]) << "the new text's picture, the next frame";
  field->setText("口罩");
  // The picture was kept through a frame that did not use it.
  EXPECT_EQ(textures()[0], both[0]) << "the first text's picture again";
}

}  // namespace
}  // namespace desktop
