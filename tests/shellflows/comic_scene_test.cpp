// The comic scene: its countdown, the skip to a level or the main menu, the
// five sound triggers at the moments of the animation, and its clean-up.
#include <set>

#include "shell/game_controller.h"
#include "shell/prefs.h"
#include "shell/screens/manhua_controller.h"
#include "shell/screens/story_list.h"
#include "shell_session.h"

using shell::GameController;
using shell::manhuaController;
using shell::ManhuaScene;
using shell::Prefs;

namespace {

// One frame at 60 per second, the unit for the tolerance on sound times.
constexpr double kFrame = 1.0 / 60;

// Loads the comic with a chosen countdown and target, and measures time from that load.
class ComicScene : public ShellSession {
 protected:
  // Loads the comic from the main menu with its two fields configured.
  void loadComic(int waitTime, int willGoToLevel) {
    // Both fields are set as text before the scene loads, so the comic starts with them. Old
    // output is dropped in between, which lets a test compare the recorded lines from the comic's
    // own scene change onward.
    engine().sceneConfig().set("Manhua.waitTime", std::to_string(waitTime));
    engine().sceneConfig().set("Manhua.willGoToLevel", std::to_string(willGoToLevel));
    forget();
    engine().loadScene(ManhuaScene::kSceneName);
    loadedAt_ = now();
  }
  // Looks the object up on each call, so it may be used just while the comic scene is loaded. A
  // test that leaves the scene must take what it needs beforehand.
  manhuaController& comic() {
    return *engine().findObject("manhuaController")->getComponent<manhuaController>();
  }
  ManhuaScene& scene() { return *engine().findObject("manhuaController")->getComponent<ManhuaScene>(); }
  std::string board() { return comic().timeBoard->text(); }
  // Waits until `seconds` after the load, frame by frame, noting every root
  // child built from `item`.
  void waitNoting(double seconds, const std::string& item) {
    // Checks after every single frame, because a cover that comes and goes between two longer
    // waits would be missed. The set holds one pointer per object, so a cover seen on many frames
    // counts once and a second cover raises the size to 2. Repeated calls add to the same set.
    while (now() < loadedAt_ + seconds) {
      engine().tick();
      for (const auto& child : ui::Root::instance().children()) {
        if (child->itemName() == item) covers_.insert(child.get());
      }
    }
  }
  // Waits to a fixed moment after the load, so the steps of a test do not add up small errors.
  void waitUntil(double seconds) { wait(loadedAt_ + seconds - now()); }
  // "sound:" lines with their times after the load.
  std::vector<std::pair<std::string, double>> sounds() const {
    std::vector<std::pair<std::string, double>> result;
    // The prefix "sound: " is 7 characters long; what follows is the name of the sound.
    for (const Line& line : lines("sound: ")) result.emplace_back(line.text.substr(7), line.time - loadedAt_);
    return result;
  }

  double loadedAt_ = 0;
  std::set<const ui::Object*> covers_;
};

TEST_F(ComicScene, CountdownFromThreeShowsTwoOneZeroAndGoesToItsLevel) {
  startInMenu();
  loadComic(3, 1);
  ASSERT_NE(scene().view(), nullptr);
  EXPECT_TRUE(scene().view()->onRoot());
  EXPECT_EQ(board(), "3");
  const char* shown[] = {"2", "1"};
  for (int second = 1; second <= 2; ++second) {
    // Checks fall a tenth of a second after the full second, clear of the frame on which the board
    // changes.
    waitUntil(second + 0.1);
    EXPECT_EQ(board(), shown[second - 1]) << second;
    EXPECT_EQ(find("#UIWhichDay"), nullptr);
  }
  // With a start of 3 the board reaches 0 after three seconds, and the skip to level 1 happens at
  // that same step.
  waitUntil(3.1);
  EXPECT_EQ(board(), "0");
  auto card = find("#UIWhichDay");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(find("#UIWhichDay/lblTitle")->text(), "1");
  EXPECT_EQ(GameController::inst->mLevelScenes.Index, "1");
  EXPECT_FALSE(comic().spineOBJ->visible());
  EXPECT_FALSE(comic().canvas->visible());
}

// The entry scene added the package and registered its classes; the comic uses them as they are.
TEST_F(ComicScene, RegistersNoClassesOfItsOwn) {
  startInMenu();
  // With the registrations wiped after the menu is up, any class the comic registered itself would
  // make the count differ from 0.
  ui::ObjectFactory::clearExtensions();
  loadComic(3, 1);
  ASSERT_NE(scene().view(), nullptr);
  EXPECT_TRUE(scene().view()->onRoot());
  EXPECT_EQ(ui::ObjectFactory::extensionCount(), 0u);
}

// The end is tested after a step, not before the first one. A start of 0 therefore lasts one
// second, shows -1 and then skips. Level 0 leads to the main menu.
TEST_F(ComicScene, CountdownFromZeroShowsMinusOneAndSkipsAfterASecond) {
  startInMenu();
  loadComic(0, 0);
  waitUntil(0.9);
  EXPECT_EQ(board(), "0");
  EXPECT_EQ(find("#UILoadingWithBack"), nullptr);
  waitUntil(1.1);
  EXPECT_EQ(board(), "-1");
  EXPECT_NE(find("#UILoadingWithBack"), nullptr);
  waitUntil(2.2);
  EXPECT_EQ(engine().activeSceneName(), "Main");
}

// A negative start takes no step at all, so the board keeps -2 and the comic stays until something
// else ends it.
TEST_F(ComicScene, NegativeStartEndsAtOnceWithoutASkip) {
  startInMenu();
  loadComic(-2, 1);
  waitUntil(12);
  EXPECT_EQ(board(), "-2");
  EXPECT_TRUE(comic().canvas->visible());
  EXPECT_EQ(engine().activeSceneName(), ManhuaScene::kSceneName);
}

TEST_F(ComicScene, SkipDuringTheCountdownChangesTheSceneOnce) {
  startInMenu();
  loadComic(3, 1);
  waitUntil(1.5);
  run("tap #ComicStory/canvas/btnSkip");
  EXPECT_FALSE(comic().spineOBJ->visible());
  EXPECT_FALSE(comic().canvas->visible());
  // Calls the handler directly, because the canvas with the button is already hidden.
  comic().callback_skip();  // a second skip does nothing
  waitNoting(1.9, "UIWhichDay");
  EXPECT_EQ(covers_.size(), 1u);
  EXPECT_EQ(board(), "2");  // the countdown ended at its next step
  // Runs past second 3, when the countdown would have ended by itself, to show that it brings no
  // second cover.
  waitNoting(4, "UIWhichDay");
  EXPECT_EQ(covers_.size(), 1u);
}

TEST_F(ComicScene, WhereTheSkipLeadsTo) {
  struct Case {
    const char* label;
    bool fromStoryList;
    int willGoToLevel;
    const char* cover;
    bool warns;
  };
  // Coming from the story list outranks the level set for the comic, so level 5 is ignored there.
  // Level 99 is beyond the 40 levels of the table and falls back to the menu with a warning; the
  // other rows must give none.
  const Case cases[] = {
      {"a level", false, 7, "UIWhichDay", false},
      {"level 0: the main menu", false, 0, "UILoadingWithBack", false},
      {"from the story list: the main menu", true, 5, "UILoadingWithBack", false},
      {"a level the table lacks: the main menu", false, 99, "UILoadingWithBack", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    startInMenu();
    // Set after the menu has started and before the comic loads, so the skip finds the value of
    // this case.
    GameController::inst->isFromStoryList = c.fromStoryList;
    loadComic(10, c.willGoToLevel);
    waitUntil(0.5);
    run("tap #ComicStory/canvas/btnSkip");
    EXPECT_NE(find(std::string("#") + c.cover), nullptr);
    EXPECT_EQ(
        find(std::string("#") + (std::string(c.cover) == "UIWhichDay" ? "UILoadingWithBack" : "UIWhichDay")),
        nullptr);
    EXPECT_EQ(!texts("warning:").empty(), c.warns) << output();
    if (std::string(c.cover) == "UIWhichDay") {
      EXPECT_EQ(find("#UIWhichDay/lblTitle")->text(), std::to_string(c.willGoToLevel));
    }
  }
}

TEST_F(ComicScene, TheStoryListsDetailMakesTheSkipReturnToTheMenu) {
  startInMenu();
  // The flag is saved between two starts, so the second menu begins with the story marked as
  // played.
  Prefs::IsStory02Played = true;
  startInMenu();
  run("tap **/btnStory");
  auto list = std::dynamic_pointer_cast<UIVelmora::UI_UIStorys>(ui::Root::instance().findChild("UI_UIStorys"));
  ASSERT_NE(list, nullptr);
  list->showStoryDetail();
  // Level 3 is configured, yet the skip goes to the menu because the comic was reached through the
  // list's detail.
  loadComic(2, 3);
  waitUntil(2.1);
  EXPECT_NE(find("#UILoadingWithBack"), nullptr);
  EXPECT_EQ(find("#UIWhichDay"), nullptr);
  waitUntil(3.5);
  EXPECT_EQ(engine().activeSceneName(), "Main");
  EXPECT_EQ(texts("scene:"), (std::vector<std::string>{"scene: Manhua", "scene: Main"}));
}

TEST_F(ComicScene, SoundTriggersPlayAtTheirMomentsOfTheAnimation) {
  startInMenu();
  // A countdown of 10 seconds keeps the comic running past the last trigger at 7.2.
  loadComic(10, 1);
  waitUntil(9);
  const std::vector<std::pair<std::string, double>> expected = {
      {"tiaoqi", 0.8}, {"ufox", 2.3}, {"luan", 3.4}, {"paizhao", 5.2}, {"niaojiao", 7.2}};
  const auto played = sounds();
  ASSERT_EQ(played.size(), expected.size()) << output();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(played[i].first, expected[i].first);
    // The tolerance of three frames is 0.05 seconds, enough for a trigger that falls between two
    // frames.
    EXPECT_NEAR(played[i].second, expected[i].second, 3 * kFrame) << played[i].first;
  }
  // The triggers go by their own names: "ufo" is a trigger, while "ufox" is the sound it plays and
  // is refused.
  EXPECT_FALSE(scene().animationEvent("ufox"));
  EXPECT_TRUE(scene().animationEvent("ufo"));
}

TEST_F(ComicScene, SkippedAnimationSendsNoMoreEventsAndLeavingRemovesTheComic) {
  startInMenu();
  loadComic(10, 0);
  waitUntil(1.5);
  run("tap #ComicStory/canvas/btnSkip");
  // Taken while the scene still exists, and kept so that its disposal can be checked after the
  // main menu has replaced the comic.
  auto view = scene().view();
  waitUntil(4);
  // At 1.5 seconds just the first trigger, at 0.8, has passed. The one at 2.3 must stay silent.
  EXPECT_EQ(sounds().size(), 1u);
  EXPECT_EQ(engine().activeSceneName(), "Main");
  EXPECT_TRUE(view->isDisposed());
  EXPECT_EQ(find("#ComicStory"), nullptr);
}

TEST_F(ComicScene, SoundSwitchedOffPlaysNoTrigger) {
  // The session is started by hand here because the sound option has to be set before the start.
  // The wait gives it time to reach the menu.
  app::Options o = options();
  o.noSound = true;
  start(o);
  wait(3);
  loadComic(10, 1);
  waitUntil(9);
  EXPECT_TRUE(sounds().empty());
}

}  // namespace
