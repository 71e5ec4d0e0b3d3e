// The story list swallows taps; its detail sets the comic scene's flag.
#include "shell/screens/story_list.h"

#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_UIMain.h"
#include "shell/game_controller.h"
#include "shell/prefs.h"
#include "shell_session.h"

using shell::GameController;
using shell::Prefs;

namespace {

using UIVelmora::UI_UIStorys;

class StoryList : public ShellSession {
 protected:
  // The main menu of a game in which the second story was played.
  void startWithStories() {
    // The flag can be set only once a game is running, and the menu takes it into account when it
    // is built. Hence two starts: one to store the flag, one to build a menu with the story button
    // enabled.
    startInMenu();
    Prefs::IsStory02Played = true;
    startInMenu();
  }
};

TEST_F(StoryList, OpensOnlyAfterTheSecondStoryWasPlayed) {
  startInMenu();
  EXPECT_FALSE(findAs<UIVelmora::UI_UIMain>("#UIMain")->m_btnStory->enabled());
  Prefs::IsStory02Played = true;
  startInMenu();
  EXPECT_TRUE(findAs<UIVelmora::UI_UIMain>("#UIMain")->m_btnStory->enabled());
  run("tap **/btnStory");
  auto list = std::dynamic_pointer_cast<UI_UIStorys>(ui::Root::instance().findChild("UI_UIStorys"));
  ASSERT_NE(list, nullptr);
  run("tap #UIStorys/btnClose");
  EXPECT_TRUE(list->isDisposed());
}

TEST_F(StoryList, TapsOnTheScreenEndInItsEmptyHandler) {
  startWithStories();
  run("tap **/btnStory");
  auto list = std::dynamic_pointer_cast<UI_UIStorys>(ui::Root::instance().findChild("UI_UIStorys"));
  ASSERT_NE(list, nullptr);
  int earlier = 0;
  // A probe handler: had Init() added its handler beside the existing ones, the taps below would
  // raise this counter.
  list->onClick([&](ui::EventContext&) { ++earlier; });
  list->Init();  // replaces every click handler
  run("tap #UIStorys/n53/[0]");
  run("tap #UIStorys/n55");
  EXPECT_EQ(earlier, 0);
  // A click handler is still there, so the taps end at the list without closing it or changing the
  // scene.
  EXPECT_TRUE(list->hasListeners(ui::events::kClick));
  EXPECT_FALSE(list->isDisposed());
  EXPECT_EQ(engine().activeSceneName(), "Main");
}

TEST_F(StoryList, DetailSetsTheFlagAndChangesNoScene) {
  startWithStories();
  run("tap **/btnStory");
  auto list = std::dynamic_pointer_cast<UI_UIStorys>(ui::Root::instance().findChild("UI_UIStorys"));
  ASSERT_NE(list, nullptr);
  // Drops the output so far, which holds the scene lines of the start. The five seconds below
  // leave time for a delayed scene change to print one.
  forget();
  list->showStoryDetail();
  wait(5);
  EXPECT_TRUE(GameController::inst->isFromStoryList);
  EXPECT_TRUE(texts("scene:").empty());
  EXPECT_EQ(engine().activeSceneName(), "Main");
}

}  // namespace
