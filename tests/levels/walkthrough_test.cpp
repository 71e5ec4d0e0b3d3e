// Every ending of levels zhaokouzhao and shafaxiadekouzhao, played through
// real input from the main menu to the ending's dialog.
#include "UIVelmora/UI_UILose.h"
#include "UIVelmora/UI_UIWin.h"
#include "UIVelmora/UI_imgIsNew.h"
#include "level_fixture.h"

namespace {

struct Walkthrough {
  const char* name;
  int level;
  const char* steps;
  const char* key;
  const char* sceneLog;  // log lines the path writes, in order
};

const Walkthrough kWalkthroughs[] = {
    {"zhaokouzhao cleared", 1,
     "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\nshow **/Content/n86\ntap "
     "**/Content/n86",
     "zhaokouzhao_1", "log: arg1: n90 on arg2: n89"},
    {"zhaokouzhao door first", 1, "show **/Content/n86\ntap **/Content/n86", "zhaokouzhao_-1", ""},
    {"zhaokouzhao tape on the boy", 1,
     "show **/Content/guizi\ntap **/Content/guizi\nwait 1\ntap **/Content/jiaodai\nwait 1\nshow "
     "**/Content/n89\n"
     "drag **/BackPack/jiaodai **/Content/n89",
     "zhaokouzhao_-2", "log: arg1: jiaodai on arg2: n89"},
    {"shafaxiadekouzhao cleared", 2,
     "tap **/Content/n90\nwait 1\nshow **/Content/n101\ndrag **/BackPack/n90 **/Content/n101",
     "shafaxiadekouzhao_1", "log: arg1: n90 on arg2: n101"},
    {"shafaxiadekouzhao mask on the sister", 2,
     "tap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n102", "shafaxiadekouzhao_-1",
     "log: arg1: n90 on arg2: n102"},
};

void PrintTo(const Walkthrough& w, std::ostream* os) { *os << w.name; }

class Walkthroughs : public LevelFixture, public ::testing::WithParamInterface<Walkthrough> {};

TEST_P(Walkthroughs, ReachTheEndingWithItsRecordDialogSoundAndAnalytics) {
  const Walkthrough& w = GetParam();
  const bool cleared = std::string(w.key).ends_with("_1");
  bootInto(w.level);
  const int stamina = data().getTiLi();
  EXPECT_TRUE(printed("analytics: level-start " + std::to_string(w.level)));
  play(w.steps);
  EXPECT_TRUE(printed(w.sceneLog)) << output();
  EXPECT_TRUE(blocked());
  // The ending's scene plays, then the dialog comes one second after it.
  wait(1.0);
  EXPECT_EQ(onRoot(cleared ? "UIWin" : "UILose"), nullptr);
  wait(2.5);
  auto dialog = std::dynamic_pointer_cast<ui::Component>(onRoot(cleared ? "UIWin" : "UILose"));
  ASSERT_NE(dialog, nullptr) << output();
  EXPECT_TRUE(blocked());

  const std::string level = std::to_string(w.level);
  EXPECT_EQ(count(cleared ? "analytics: level-finish " + level : "analytics: level-fail " + level), 1);
  EXPECT_EQ(count(cleared ? "sound: win" : "sound: over"), 1);
  EXPECT_TRUE(data().getAchievementsState(w.key));
  EXPECT_EQ(data().getAchievementsIsNew(w.key), cleared ? 1 : -1);
  EXPECT_EQ(data().getTiLi(), stamina + (cleared ? 5 : 0));

  const auto record = game().getAchievementsInfo(w.key);
  ASSERT_TRUE(record.has_value());
  if (cleared) {
    auto win = std::static_pointer_cast<UIVelmora::UI_UIWin>(dialog);
    EXPECT_EQ(win->name(), "m_UI_UIWin");
    EXPECT_EQ(win->m_imgWinContent->url(), record->TipURL);
    EXPECT_EQ(win->m_txtWinContent->text(), record->Content);
    EXPECT_TRUE(win->m_imgIsNew->visible());
  } else {
    auto lose = std::static_pointer_cast<UIVelmora::UI_UILose>(dialog);
    EXPECT_EQ(lose->m_imgLoseContent->url(), record->TipURL);
    EXPECT_EQ(lose->m_txtLoseContent->text(), record->Content);
    EXPECT_TRUE(lose->m_imgIsNew->visible());
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, Walkthroughs, ::testing::ValuesIn(kWalkthroughs), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
