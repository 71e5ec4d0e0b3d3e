// The cleared and failed dialogs: their buttons with and without stamina,
// repeated endings, and the next level becoming playable.
#include <nlohmann/json.hpp>

#include "UIVelmora/UI_UILose.h"
#include "UIVelmora/UI_UIWin.h"
#include "UIVelmora/UI_imgIsNew.h"
#include "level_fixture.h"
#include "shellflows/recording_store.h"

using shell::Prefs;

namespace {

// Plays the first level to its clear or its failure and checks what follows: the dialog and its
// buttons, the stamina, the recorded achievement and the next level. Two step scripts decide the
// ending: the clear drags n90 onto n89 before it taps n86, the failure taps n86 straight away.
// Most cases go through reach, which boots, enters the level, plays a script and waits for the
// dialog. Stamina and marks are changed after that, just before the button under test is tapped.
constexpr const char* kClearLevel1 =
    "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\nshow **/Content/n86\ntap "
    "**/Content/n86";
constexpr const char* kFailLevel1 = "show **/Content/n86\ntap **/Content/n86";

class Endings : public LevelFixture {
 protected:
  // A test of what a clear opens passes false for openAll, so that an open level 2 can only come
  // from the clear.
  void reach(const char* path, bool openAll = true) {
    boot(openAll);
    enterLevel(1);
    play(path);
    wait(3.5);
  }
  // setTiLi adds its argument to the stamina instead of storing it: with 100 left, adding -100
  // gives 0.
  void emptyStamina() { data().setTiLi(-data().getTiLi()); }
};

struct ButtonCase {
  const char* name;
  bool cleared;
  const char* button;
  bool stamina;
  const char* scene;  // loaded afterwards; empty: the level stays
  int staminaChange;  // from the moment of the tap
};

// Next after a clear and replay after a failure cost 5 each, so only these two are refused without
// stamina. Replay after a clear is free and works with none.
const ButtonCase kButtons[] = {
    {"cleared back", true, "btnBack", true, "Main", 0},
    {"cleared replay", true, "btnReplay", true, "Level_zhaokouzhao", 0},
    {"cleared replay without stamina", true, "btnReplay", false, "Level_zhaokouzhao", 0},
    {"cleared next", true, "btnNext", true, "Level_shafaxiadekouzhao", -5},
    {"cleared next without stamina", true, "btnNext", false, "", 0},
    {"failed back", false, "btnBack", true, "Main", 0},
    {"failed replay", false, "btnReplay", true, "Level_zhaokouzhao", -5},
    {"failed replay without stamina", false, "btnReplay", false, "", 0},
};

// GoogleTest finds this overload by the argument's type and prints the name of a failing case
// instead of its bytes.
void PrintTo(const ButtonCase& b, std::ostream* os) { *os << b.name; }

class EndingButtons : public Endings, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(EndingButtons, LeaveOrStay) {
  const ButtonCase& b = GetParam();
  reach(b.cleared ? kClearLevel1 : kFailLevel1);
  const std::string dialogItem = b.cleared ? "UIWin" : "UILose";
  auto dialog = onRoot(dialogItem);
  ASSERT_NE(dialog, nullptr);
  if (!b.stamina) emptyStamina();
  const int stamina = data().getTiLi();
  // The shared pointer keeps the view object readable after the level is left, so isDisposed() can
  // still be asked.
  auto view = controller()->m_UI_LevelCurrentView;
  run("tap #" + dialogItem + "/" + b.button);
  // Checked before the wait: the stamina is paid on the tap and not when the next scene has
  // loaded.
  EXPECT_EQ(data().getTiLi(), stamina + b.staminaChange);
  const bool leaves = *b.scene != 0;
  EXPECT_EQ(dialog->isDisposed(), leaves);
  EXPECT_EQ(view->isDisposed(), leaves);
  // A refused button opens the stamina popup and leaves the dialog and the level standing.
  EXPECT_EQ(onRoot("UITiLi") != nullptr, !leaves);
  EXPECT_EQ(data().isBack, std::string(b.scene) == "Main");
  wait(3);
  EXPECT_EQ(engine().activeSceneName(), leaves ? b.scene : "Level_zhaokouzhao");
  if (!leaves) {
    EXPECT_TRUE(dialog->onRoot());
    // With stamina again the same button goes on.
    data().setTiLi(10);
    // The popup is closed first, then the dialog's button is tried again. The 10 just added cover
    // the 5 it costs.
    run("tap #UITiLi/btnNo");
    run("tap #" + dialogItem + "/" + b.button);
    EXPECT_TRUE(dialog->isDisposed());
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EndingButtons, ::testing::ValuesIn(kButtons), [](const auto& info) {
  std::string name = info.param.name;
  // Test names may hold only letters, digits and underscores, so "cleared back" becomes
  // "cleared_back". The cast matters because isalnum is undefined for negative char values.
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST_F(Endings, FailedDialogOpensTheHintsAboveItself) {
  reach(kFailLevel1);
  auto lose = onRoot("UILose");
  run("tap #UILose/btnShowTips");
  auto hints = rootChild("UI_UIQuestion");
  ASSERT_NE(hints, nullptr);
  // Children with a higher index are drawn later, so the hints cover the dialog.
  EXPECT_GT(ui::Root::instance().getChildIndex(*hints), ui::Root::instance().getChildIndex(*lose));
  EXPECT_TRUE(lose->onRoot());
}

TEST_F(Endings, ClearingMakesTheNextLevelPlayableAndASecondClearIsNotNew) {
  reach(kClearLevel1, false);
  EXPECT_EQ(data().getLevelState(2), 1);
  auto first = std::static_pointer_cast<UIVelmora::UI_UIWin>(onRoot("UIWin"));
  EXPECT_TRUE(first->m_imgIsNew->visible());
  // Reset by hand, so that the 1 found at the end must have been written by the second clear. The
  // badge stays hidden all the same, as the achievement was already reached.
  data().setAchievementsIsNew("zhaokouzhao_1", 0);
  run("tap #UIWin/btnReplay");
  wait(kIntroCard);
  play(kClearLevel1);
  wait(3.5);
  auto second = std::static_pointer_cast<UIVelmora::UI_UIWin>(onRoot("UIWin"));
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->m_imgIsNew->visible());
  EXPECT_EQ(data().getAchievementsIsNew("zhaokouzhao_1"), 1);
}

TEST_F(Endings, ASecondFailureIsNotNewAndMarkedNewAgain) {
  reach(kFailLevel1);
  data().setAchievementsIsNew("zhaokouzhao_-1", 0);
  run("tap #UILose/btnReplay");
  wait(kIntroCard);
  play(kFailLevel1);
  wait(3.5);
  auto second = std::static_pointer_cast<UIVelmora::UI_UILose>(onRoot("UILose"));
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->m_imgIsNew->visible());
  EXPECT_TRUE(data().getAchievementsState("zhaokouzhao_-1"));
  // A failure is marked new with -1 and a clear with 1, the same numbers that end their keys.
  EXPECT_EQ(data().getAchievementsIsNew("zhaokouzhao_-1"), -1);
}

// A process killed at any moment of an ending finds its record whole or not
// at all: reached, marked new and, for a clear, the next level open, together.
TEST_F(Endings, AnEndingReachesTheStoreInOneCommit) {
  struct Case {
    const char* path;
    const char* key;
    int mark;
    bool opensNext;
  };
  for (const Case& c :
       {Case{kClearLevel1, "zhaokouzhao_1", 1, true}, Case{kFailLevel1, "zhaokouzhao_-1", -1, false}}) {
    auto recording = std::make_unique<RecordingStore>();
    // Taken before the store is moved into boot. Moving the unique_ptr leaves the store at its
    // address, so the reference holds while the booted game owns it.
    const RecordingStore& store = *recording;
    boot(false, std::move(recording));
    enterLevel(1);
    play(c.path);
    wait(3.5);
    ASSERT_NE(onRoot(c.opensNext ? "UIWin" : "UILose"), nullptr) << c.key;
    // Reads one number out of a dictionary that the store keeps as JSON text. A missing key,
    // unreadable text or a missing name gives 0, so commits made before the first record count as
    // not reached.
    const auto entry = [](const RecordingStore::Values& values, const char* key, const std::string& name) {
      auto text = values.find(key);
      if (text == values.end()) return 0;
      auto dictionary = engine::parseJson(std::get<std::string>(text->second));
      return dictionary && dictionary->contains(name) ? (*dictionary)[name].get<int>() : 0;
    };
    int recorded = 0;
    for (const auto& commit : store.commits()) {
      const bool reached = entry(commit.values, "AchievementsState", c.key) == 1;
      recorded += reached;
      // Compares two truths: the mark must be there exactly when the achievement is reached. A
      // commit that held only one of them would fail, while commits before the ending pass with
      // false on both sides.
      EXPECT_EQ(entry(commit.values, "AchievementsIsNew", c.key) == c.mark, reached) << c.key;
      if (c.opensNext) {
        EXPECT_EQ(entry(commit.values, "LevelsState", "Level_shafaxiadekouzhao") == 1, reached);
      }
    }
    // Without this count, a run that never stored the achievement would pass, since each
    // comparison above would be false against false.
    EXPECT_GT(recorded, 0) << c.key;
  }
}

TEST_F(Endings, NoNewDayRewardOnTheSameDay) {
  reach(kFailLevel1);
  EXPECT_EQ(rootChild("m_UI_UITiLiNewDay"), nullptr);
}

TEST_F(Endings, FailedDialogOffersTheNewDayRewardOnANewDay) {
  boot();
  // Changed between the boot and the ending, so that the failed dialog finds no record of today.
  // The test above leaves the value alone and gets no reward.
  Prefs::QianDaoLastTime = "";
  enterLevel(1);
  play(kFailLevel1);
  wait(3.5);
  // With seed 1 the first draw is 50 or more: the reward and nothing else.
  EXPECT_NE(rootChild("m_UI_UITiLiNewDay"), nullptr);
  EXPECT_FALSE(printed("host: request_android_intel"));
  EXPECT_TRUE(onRoot("UILose")->onRoot());
}

}  // namespace
