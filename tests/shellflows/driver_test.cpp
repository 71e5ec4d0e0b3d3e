// The headless driver: its script, selectors, output lines and errors.
#include <dlfcn.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "app/game_files.h"
#include "app/offscreen_module.h"
#include "app/options.h"
#include "desktop/pixels.h"
#include "desktop/sdl_handles.h"
#include "engine/analytics.h"
#include "engine/audio.h"
#include "game_fixture.h"

namespace {

// Hands complete scripts to the driver, while the tests that need finer steps use the fixture's
// startGame, run and wait instead.
class DriverScript : public GameFixture {
 protected:
  int runScript(const std::string& script) {
    stopGame();
    app::Options options;
    // The folder belongs to the fixture, so a second script in the same test starts from what the
    // first one saved.
    options.dataDir = data_.path();
    options.assetsDir = VELMORA_SOURCE_DIR "/assets";
    options.start = "2027-01-01 10:00:00";
    session_ = std::make_unique<app::GameSession>(options, true);
    output_.str("");
    driver_ = std::make_unique<app::Driver>(*session_, output_);
    std::istringstream in(script);
    // The session has not been started here, unlike in startWith, so the lines stamped 0.000 come
    // from within this call.
    return driver_->run(in);
  }
};

// What --help prints, for the window and for the driver: the last line ends the text.
TEST(Usage, EndsWithOneNewline) {
  for (bool driver : {false, true}) {
    SCOPED_TRACE(driver);
    const std::string text = app::usage(driver);
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(text.ends_with("\n"));
    EXPECT_FALSE(text.ends_with("\n\n"));
  }
}

TEST_F(DriverScript, RunsCommandsAndPrintsTimedLines) {
  // Comment and blank lines are skipped, a missing key is reported without failing the run, and
  // quit ends it with status 0 before the wait of 100 seconds.
  EXPECT_EQ(runScript("# start-up\nwait 3\n\npref TiLiNum\npref NoSuchKey\ntap **/btnStart\nquit\nwait 100\n"), 0);
  EXPECT_TRUE(printed("0.000 scene: AppEnter\n"));
  EXPECT_TRUE(printed("2.000 scene: Main\n"));
  EXPECT_TRUE(printed("3.000 pref: TiLiNum = 50\n"));
  EXPECT_TRUE(printed("3.000 pref: NoSuchKey = (missing)\n"));
  EXPECT_TRUE(printed(" analytics: event ksbsai\n"));
  EXPECT_LT(engine().time(), 4);  // nothing ran after quit
}

// One canvas serves every screenshot of a run: each shows the screen as it is then.
TEST_F(DriverScript, ScreenshotsShowTheScreenAsItIsThen) {
  using desktop::testing::changedShare;
  const auto title = data_.path() / "title.png";
  ASSERT_EQ(runScript("wait 3\nscreenshot " + title.string() + "\n"), 0) << output();
  EXPECT_TRUE(printed("3.000 driver: screenshot " + title.string()));
  const auto titlePicture = desktop::testing::readPicture(title);
  ASSERT_TRUE(titlePicture);
  EXPECT_EQ(std::make_pair(titlePicture->w, titlePicture->h), std::make_pair(1136, 640));
  EXPECT_GT(desktop::testing::detailShare(titlePicture.get()), 0.05) << "blank";
  EXPECT_GT(shownShare(titlePicture.get(), "**/btnStart"), 0.02);

  // The driver is still alive after run(), so these commands continue the same session from 3
  // seconds on.
  run("tap **/btnStart");
  wait(0.5);
  const auto chapters = screenshot(data_.path() / "chapters.png");
  ASSERT_TRUE(chapters);
  EXPECT_GT(shownShare(chapters.get(), "**/btnStartChapter1"), 0.02);
  // Only the area of the start button is compared. The button is on a page no longer shown but can
  // still be found in the tree.
  EXPECT_GT(changedShare(titlePicture.get(), chapters.get(), desktop::testing::rectOf(*find("**/btnStart"))),
            0.02)
      << "still the title";
  const auto again = screenshot(data_.path() / "again.png");
  ASSERT_TRUE(again);
  // No time passes between the two pictures, but shownShare above took one with the chapter button
  // hidden; a share of 0.0 therefore also shows that the button was put back.
  EXPECT_EQ(changedShare(chapters.get(), again.get(), {0, 0, 1136, 640}, 0), 0.0);
}

// A module that cannot be used is named, with what the loader says of it.
TEST(OffscreenModule, AModuleThatCannotBeLoadedIsNamedWithTheReason) {
  testing_support::TempDir dir;
  const std::string notAModule = dir.write("libnot_a_module.so", "plain text").string();
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {(dir.path() / "libvelmora_offscreen.so").string(), "cannot open shared object file"},
      {notAModule, "file too short"},
      {"libm.so.6", "undefined symbol: velmora_open_screenshots"},  // a library without the entry point
  };
  // The cases fail at different stages: no file, a file too short to be a library, and a library
  // that loads but lacks the symbol.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(app::openScreenshots(c.path, error), nullptr) << c.path;
    EXPECT_TRUE(error.starts_with("cannot load " + c.path + ": ")) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// The module and the program that loads it share one copy of each layer: what
// the module finds of desktop is the program's own desktop, not a copy of it
// with state of its own.
TEST(OffscreenModule, FindsTheProgramsOwnDesktopLayer) {
  std::string error;
  ASSERT_NE(app::openScreenshots(app::gameFiles().offscreenModule.string(), error), nullptr) << error;
  // RTLD_NOLOAD gives a handle only to a module that is already loaded, so this looks at the one
  // opened above and never loads another.
  void* module = dlopen(app::gameFiles().offscreenModule.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(module, nullptr) << dlerror();
  // The string is the mangled name of makeArgbSurface(int, int). A module linked with its own copy
  // of the layer would give a different address here.
  EXPECT_EQ(dlsym(module, "_ZN7desktop15makeArgbSurfaceEii"), reinterpret_cast<void*>(&desktop::makeArgbSurface));
  // Gives back the reference that dlopen added, even with RTLD_NOLOAD.
  dlclose(module);
}

TEST_F(DriverScript, FailedCommandsStopTheRunWithStatusOne) {
  const char* scripts[] = {
      "wait 3\ntap **/nothingHere\n",       // no match
      "wait 3\ntap **/btnStartChapter1\n",  // on a hidden page
      "wait 3\njump\n",                     // unknown command
      "wait soon\n",                        // bad number
      "wait 3\nhost umengController\n",     // no method
  };
  for (const char* script : scripts) {
    EXPECT_EQ(runScript(script), 1) << script;
    // The time stamp is left out because the scripts fail at different times: "wait soon" at the
    // start, the others after 3 seconds.
    EXPECT_TRUE(printed(" driver: error: ")) << script;
  }
}

TEST_F(DriverScript, ADestroyedDriverHearsNothingMore) {
  startWith(options(engine::Platform::Android));
  wait(3);
  // Proves that the driver was listening; otherwise the empty output at the end would show
  // nothing.
  EXPECT_TRUE(printed(" host: request_android_umengLogin\n"));
  // Only the driver goes. The session and output_ live on, so a listener left registered would be
  // called by the lines below.
  driver_.reset();
  forget();
  engine().audio().playOneShot("win");
  engine().analytics().event("ksbsai");
  engine().host().call("request_android_showBanner");
  engine().loadScene("Main");
  // Works without a driver, since the fixture's wait advances the engine directly.
  wait(1);
  EXPECT_EQ(output(), "");
}

TEST_F(DriverScript, SelectorsByNameItemIndexAndAnyDepth) {
  startGame();
  wait(3);
  auto menu = onRoot("UIMain");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(find("UIMain"), menu);
  EXPECT_EQ(find("#UIMain/n108/ntili"), find("**/n108/ntili"));
  EXPECT_EQ(find("#UIMain/[6]"), find("#UIMain/n108"));
  // Indices count from 0, so [2] is the third entry and shows level 3.
  EXPECT_EQ(find("**/glistLevels/[2]/txtLevelNum")->text(), "3");
  EXPECT_EQ(find("**/nothing"), nullptr);
  // An index past the end finds nothing, just like an unknown name.
  EXPECT_EQ(find("#UIMain/[99]"), nullptr);
}

TEST_F(DriverScript, TreeLinesShowKindPlacePagesAndTexts) {
  startGame();
  wait(3);
  run("tree #UIMain/n108");
  EXPECT_TRUE(printed(" tree: n108 #TiliPanel (Component) "));
  EXPECT_TRUE(printed("ntili (TextField) ")) << output();
  EXPECT_TRUE(printed("\"50\""));
  run("tree #UIMain");
  // The controller c1 is printed with the name of its current page.
  EXPECT_TRUE(printed("[c1=title]"));
  EXPECT_TRUE(printed(" hidden "));
}

TEST_F(DriverScript, HostCallbacksAreDelivered) {
  startGame("2027-01-01 10:00:00", false, engine::Platform::Android);
  wait(3);
  EXPECT_TRUE(printed(" host: request_android_umengLogin\n"));
  // The argument is object.method followed by the value to pass; it plays the platform's answer to
  // the login request seen above.
  run("host umengController.callback_Umeng huawei");
  EXPECT_TRUE(printed(" analytics: start ")) << output();
  EXPECT_TRUE(printed(" huawei\n"));
}

}  // namespace
