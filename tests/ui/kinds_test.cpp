// Buttons, sliders, progress bars, loaders, text fields and movie clips.
#include "engine/audio.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// Drives each kind of control on the package screen and checks the children, values or frames it
// shows as a result. Objects are fetched by name and cast to their kind, then changed through
// setters, touches or engine time. The expected widths, scales and positions follow from the sizes
// in the package, so a change there has to be carried over here.
class KindsTest : public ScreenTest {
 protected:
};

TEST_F(KindsTest, FireClickRunsListenersAndActionWhateverTheVisibility) {
  std::vector<std::string> sounds;
  engine_.audio().setListener([&sounds](const std::string& line) { sounds.push_back(line); });
  auto back = std::dynamic_pointer_cast<ui::Button>(screen->getChild("btnBack"));
  auto c1 = screen->getController("c1");
  c1->setSelectedPage("levels2");
  back->setTouchable(false);
  ASSERT_FALSE(back->isShown());
  std::shared_ptr<ui::Object> sender;
  back->onClick([&sender](ui::EventContext& e) { sender = e.sender; });
  // fireClick() does not go through a touch, so the hidden, untouchable button still runs its
  // listener, its sound and the package action that sends c1 back to "main".
  back->fireClick();
  EXPECT_EQ(sender, back);
  EXPECT_EQ(c1->selectedPage(), "main");
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound: click"}));
  EXPECT_EQ(back->title(), "返回");
  EXPECT_EQ(back->icon(), "ui://t3stpkg0pic0m1");
  back->setTitle("OK");
  EXPECT_EQ(back->getChild("title")->text(), "OK");
}

TEST_F(KindsTest, DraggingTheGripChangesTheValueAndFiresChanged) {
  auto slider = std::dynamic_pointer_cast<ui::Slider>(screen->getChild("slider"));
  auto grip = slider->getChild("grip");
  std::vector<float> changes;
  slider->onChanged([&](ui::EventContext&) { changes.push_back(slider->value()); });
  EXPECT_FLOAT_EQ(slider->value(), 75);
  EXPECT_FLOAT_EQ(slider->getChild("bar")->width(), 225);

  const ui::Point p = centreOf(*grip);
  root().touchDown(0, p.x, p.y);
  // 75 fills 225 of the bar, so 3 pixels make one unit: +30 gives 85. The move to +300 would give
  // 175 and is clamped to 100.
  root().touchMove(0, p.x + 30, p.y);
  root().touchMove(0, p.x + 300, p.y);
  root().touchUp(0, p.x + 300, p.y);
  EXPECT_EQ(changes, (std::vector<float>{85, 100}));
  EXPECT_FLOAT_EQ(grip->x(), 280);

  // 20.4 becomes 20, and 20 units of 3 pixels make the bar 60 wide.
  slider->setValue(20.4f);
  EXPECT_FLOAT_EQ(slider->value(), 20) << "whole numbers";
  EXPECT_FLOAT_EQ(slider->getChild("bar")->width(), 60);
  EXPECT_EQ(changes.size(), 2u) << "code changes fire nothing";
}

TEST_F(KindsTest, ProgressBarShowsValueByBarAndTitle) {
  auto bar = std::dynamic_pointer_cast<ui::ProgressBar>(screen->getChild("progress"));
  EXPECT_EQ(bar->getChild("title")->text(), "10/100");
  bar->setValue(50);
  EXPECT_FLOAT_EQ(bar->getChild("bar")->width(), 200);
  EXPECT_EQ(bar->getChild("title")->text(), "50/100");
  bar->setValue(150);
  EXPECT_FLOAT_EQ(bar->value(), 100);
}

TEST_F(KindsTest, LoaderFitsAndAlignsImagesAndComponents) {
  auto loader = std::dynamic_pointer_cast<ui::Loader>(screen->getChild("loaderIcon"));
  auto tag = loader->content();
  ASSERT_EQ(tag->itemName(), "Tag") << "night page";
  // The Tag is 120 wide and shrinks to fit 100, which leaves room above and below; y 35 centres it
  // there.
  EXPECT_NEAR(tag->scaleX(), 100.0f / 120, 1e-4);
  EXPECT_NEAR(tag->y(), 35, 1e-3);
  EXPECT_EQ(root().hitTest(loader->localToRoot({50, 50})), std::dynamic_pointer_cast<ui::Component>(tag)->getChild("label"))
      << "component content takes touches";
  loader->setUrl("ui://t3stpkg0pic0m1");
  EXPECT_TRUE(tag->isDisposed()) << "old content goes";
  EXPECT_NEAR(loader->content()->scaleX(), 100.0f / 64, 1e-4);
  // Unscaled, the 64 wide picture is centred in 100: (100 - 64) / 2 = 18.
  loader->setFill(ui::LoaderFill::None);
  EXPECT_FLOAT_EQ(loader->content()->x(), 18);
  loader->setUrl("pictures/tip.png");
  EXPECT_EQ(loader->content(), nullptr);
  EXPECT_EQ(loader->url(), "pictures/tip.png");
}

TEST_F(KindsTest, TextUsesItsFontOrTheDefault) {
  ui::setDefaultFont("WenQuanYi Micro Hei");
  auto title = std::dynamic_pointer_cast<ui::TextField>(screen->getChild("title"));
  auto count = std::dynamic_pointer_cast<ui::TextField>(
      std::dynamic_pointer_cast<ui::Component>(screen->getChild("panel"))->getChild("ntili"));
  EXPECT_EQ(title->fontName(), "Microsoft YaHei");
  EXPECT_EQ(count->fontName(), "WenQuanYi Micro Hei");
  count->setText("口罩 😷 x5");
  EXPECT_EQ(count->text(), "口罩 😷 x5");
  // The default font is global, so it is reset for the tests that follow.
  ui::setDefaultFont("");
}

TEST_F(KindsTest, MovieClipStepsFramesWithDelays) {
  auto clip = std::dynamic_pointer_cast<ui::MovieClip>(screen->getChild("clip"));
  ASSERT_EQ(clip->frameCount(), 3);
  EXPECT_FALSE(clip->playing());
  EXPECT_EQ(clip->look()->primitives[0].text, "🧼");
  clip->setPlaying(true);
  struct Step {
    double advance;
    int frame;
  };
  // 0.2 s per frame, +0.1 s on frame 1, +0.5 s on the last frame of a round.
  for (const Step& s : {Step{0.15, 0}, Step{0.05, 1}, Step{0.25, 1}, Step{0.05, 2}, Step{0.65, 2}, Step{0.05, 0}}) {
    // Frame 0 ends at 0.15 + 0.05 = 0.2 s, frame 1 lasts 0.25 + 0.05 = 0.3 s, frame 2 lasts 0.65 +
    // 0.05 = 0.7 s, and then the clip is back at 0. Each pair of steps stops just before a change
    // and then reaches it.
    engine_.advance(s.advance);
    EXPECT_EQ(clip->frame(), s.frame) << "after +" << s.advance;
  }
  EXPECT_EQ(clip->look()->source, "");
  clip->setPlaying(false);
  engine_.advance(1);
  EXPECT_EQ(clip->frame(), 0);
}

}  // namespace
}  // namespace uitest
