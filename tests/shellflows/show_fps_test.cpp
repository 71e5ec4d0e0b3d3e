// The frame-rate readout that scenes carry while their "showFps" flag is set.
#include "shell/screens/show_fps.h"

#include <climits>

#include "app/options.h"
#include "shell_session.h"

using shell::ShowFPS;

namespace {

// Checks the frame-rate label that a scene puts on the root when the showFps option is set. The
// label is measured over windows of half a second and replaced with its scene, so tests look it up
// again or count the labels after a change. The flag is also checked at its source, the command
// line of both programs.
class ShowFpsOverlay : public ShellSession {
 protected:
  void startShowing() {
    app::Options o = options();
    o.showFps = true;
    start(o);
  }
  int labels() {
    int count = 0;
    for (const auto& child : ui::Root::instance().children()) count += child->name() == "ShowFPS" ? 1 : 0;
    return count;
  }
};

TEST_F(ShowFpsOverlay, ReadsZeroUntilTheFirstWindowEndsThenTheFrameRate) {
  startShowing();
  wait(0.1);
  auto label = ui::Root::instance().findChild("ShowFPS");
  ASSERT_NE(label, nullptr);
  // After 0.1 s the first window has not ended, so there is no rate to show yet.
  EXPECT_EQ(label->text(), "FPS:0.00");
  EXPECT_FLOAT_EQ(label->x(), 0);
  EXPECT_FLOAT_EQ(label->y(), 100);
  EXPECT_FLOAT_EQ(label->width(), 200);
  EXPECT_FLOAT_EQ(label->height(), 200);
  EXPECT_EQ(label->sortingOrder(), INT_MAX);
  // The label has the highest sorting order and covers 200 by 200 units, so it would take touches
  // from the objects below if it were touchable.
  EXPECT_FALSE(label->touchable());
  // Exactly 60 frames a second from the first window on.
  for (int window = 1; window <= 3; ++window) {
    wait(0.5);
    EXPECT_EQ(label->text(), "FPS:60.00") << window;
  }
}

TEST_F(ShowFpsOverlay, EverySceneCarriesOneReadout) {
  startShowing();
  wait(0.1);
  auto first = ui::Root::instance().findChild("ShowFPS");
  wait(3);
  EXPECT_EQ(engine().activeSceneName(), "Main");
  // The pointer held since the first scene shows that its label was disposed; the count below
  // shows that one new label replaced it.
  EXPECT_TRUE(first->isDisposed());
  EXPECT_EQ(labels(), 1);
  auto* object = engine().findObject("ShowFPS");
  ASSERT_NE(object, nullptr);
  wait(1);
  EXPECT_FLOAT_EQ(object->getComponent<ShowFPS>()->fps(), 60);
  // The readout takes no touches: the menu under it still gets them.
  run("tap **/btnStart");
  EXPECT_TRUE(printed("analytics: event ksbsai"));
}

TEST_F(ShowFpsOverlay, WithoutTheFlagNoScene) {
  startInMenu();
  EXPECT_EQ(labels(), 0);
  EXPECT_EQ(engine().findObject("ShowFPS"), nullptr);
}

TEST_F(ShowFpsOverlay, OptionOfTheWindowAndTheDriver) {
  for (bool driver : {false, true}) {
    SCOPED_TRACE(driver);
    std::string error;
    std::vector<std::string> args = {"--show-fps"};
    // The driver is given a script name besides the flag, while the window program gets the flag
    // alone.
    if (driver) args.push_back("script.txt");
    auto parsed = app::parseOptions(args, driver, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_TRUE(parsed->showFps);
    // The same arguments without the flag must leave it off, so the true value above comes from
    // the flag and not from a default.
    EXPECT_FALSE(
        app::parseOptions(driver ? std::vector<std::string>{"s"} : std::vector<std::string>{}, driver, error)
            ->showFps);
    EXPECT_NE(app::usage(driver).find("--show-fps"), std::string::npos);
  }
}

}  // namespace
