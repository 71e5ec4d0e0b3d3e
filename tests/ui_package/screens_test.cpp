// Particular items of the package: the wait pane, the main menu and its lists, the
// dialog layouts that differ by one child, the heads-up display, the common button and
// the hand-written members.
#include <string>
#include <vector>

#include "UIVelmora/UI_Button.h"
#include "UIVelmora/UI_UILevel.h"
#include "UIVelmora/UI_UILoading.h"
#include "UIVelmora/UI_UIMain.h"
#include "UIVelmora/UI_UIYesNo.h"
#include "UIVelmora/UI_UIYesNo2.h"
#include "UIVelmora/UI_btnLevelInGList.h"
#include "ui_package/achieve_item.h"
#include "ui_package/achievements_record.h"
#include "ui_package/comp_trash.h"
#include "ui_package/story_item.h"
#include "ui_package_test_support.h"

namespace uipackagetest {
namespace {

// Registers the package's classes on top of the base set-up. The base clears root, packages and
// extensions before and after each test, so a creator that one test swaps in, such as
// ProbedMain's, does not reach the next.
class ScreensTest : public UiPackageTest {
 protected:
  void SetUp() override {
    // The base comes first: its reset() clears the registered extensions, so classes registered
    // before it would be gone when the test starts.
    UiPackageTest::SetUp();
    registerPackageClasses();
  }
};

TEST_F(ScreensTest, TheWaitPaneCreatedByItsURLIsBound) {
  auto pane = ui::checkedCast<UIVelmora::UI_UILoading>(ui::Packages::createObjectFromURL("ui://nttwkbgrrz1yto"));
  ASSERT_TRUE(pane);
  EXPECT_EQ(std::string(UIVelmora::UI_UILoading::URL), "ui://nttwkbgrrz1yto");
  // Pointer comparison with the child at a fixed position: the test pins the order of the pane's
  // children, so a reordered layout fails here even when the names stay the same.
  EXPECT_EQ(pane->m_n27, pane->getChildAt(0));
  EXPECT_EQ(pane->m_xianzhi, pane->getChildAt(1));
  EXPECT_EQ(pane->m_n39, pane->getChildAt(2));
  EXPECT_EQ(pane->m_xianzhi->qualifiedClassName(), "UIVelmora.UI_xianzhi");
}

// A main menu that records, in its construction step, what was bound before it.
class ProbedMain : public UIVelmora::UI_UIMain {
 public:
  // Runs while the menu's own members are still unset: child 6 is fetched by index, and !m_n108
  // confirms that the menu has not bound it yet. The base call has to stay last, since the probe
  // must look before the menu binds its members.
  void onConstruct() override {
    // A child 6 of another class makes the cast null; the chain of && then stops at once and the
    // flag stays false, so the test fails without dereferencing anything.
    auto panel = std::dynamic_pointer_cast<UIVelmora::UI_TiliPanelForm>(getChildAt(6));
    panelWasBound = panel && panel->m_ntili && panel->m_n107 && panel->m_n107->m_ntiliTime && !m_n108;
    ++constructions;
    UIVelmora::UI_UIMain::onConstruct();
  }
  bool panelWasBound = false;
  int constructions = 0;
};

TEST_F(ScreensTest, TheMainMenuStaminaPanelIsBoundBeforeTheMenuConstructionStep) {
  // Takes the place of the creator that SetUp registered for this URL, so it must come before
  // CreateInstance. With the old creator the cast to ProbedMain would give null.
  ui::ObjectFactory::setExtension(UIVelmora::UI_UIMain::URL, [] { return std::make_shared<ProbedMain>(); });
  auto menu = UIVelmora::UI_UIMain::CreateInstance();
  auto probed = std::dynamic_pointer_cast<ProbedMain>(menu);
  ASSERT_TRUE(probed);
  EXPECT_TRUE(probed->panelWasBound);
  EXPECT_EQ(probed->constructions, 1);
  ASSERT_TRUE(menu->m_n108);
  // The reported name is the item's, without the Form suffix, although the probe above reads the
  // same panel as a UI_TiliPanelForm.
  EXPECT_EQ(menu->m_n108->qualifiedClassName(), "UIVelmora.UI_TiliPanel");
  EXPECT_EQ(menu->m_n108->m_n107->m_ntiliTime, menu->m_n108->m_n107->getChildAt(0));
}

TEST_F(ScreensTest, TheMainMenuListsHoldTwentyLevelEntriesEach) {
  auto menu = UIVelmora::UI_UIMain::CreateInstance();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->m_c1);
  // Page index 2 holds the level lists, which takes at least three pages.
  ASSERT_GE(menu->m_c1->pageCount(), 3);
  for (const auto& list : {menu->m_glistLevels, menu->m_glistLevels2}) {
    SCOPED_TRACE(list->name());
    ASSERT_EQ(list->numItems(), 20);
    for (int i = 0; i < list->numItems(); ++i) {
      auto entry = std::dynamic_pointer_cast<UIVelmora::UI_btnLevelInGList>(list->itemAt(i));
      ASSERT_TRUE(entry) << i;
      EXPECT_TRUE(entry->m_txtLevelNum && entry->m_txtLevelNum2 && entry->m_imgSelect && entry->m_imgRed);
      ASSERT_TRUE(entry->m_btnLevel);
      EXPECT_EQ(entry->m_btnLevel->qualifiedClassName(), "UIVelmora.UI_Button");
      ASSERT_GE(entry->m_c1->pageCount(), 5) << "0 playable, 1 chosen, 4 locked";
    }
  }
}

TEST_F(ScreensTest, TheMenuButtonsLeadToTheLevelListsOnPageTwo) {
  auto menu = UIVelmora::UI_UIMain::CreateInstance();
  ASSERT_TRUE(menu);
  struct Step {
    std::shared_ptr<UIVelmora::UI_Button> button;
    int pageAfter;
  };
  // The steps form one chain, each click starting on the page that the click before left: 0, 1, 2,
  // 1, 2, 1, 0. Both chapter buttons lead to page 2, so the order of the entries matters and none
  // can be tested alone.
  const std::vector<Step> steps = {
      {menu->m_btnStart, 1}, {menu->m_btnStartChapter1, 2}, {menu->m_btnReturn2, 1},
      {menu->m_btnStartChapter2, 2}, {menu->m_btnReturn2, 1}, {menu->m_btnReturn1, 0},
  };
  EXPECT_EQ(menu->m_c1->selectedIndex(), 0);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i].button->fireClick();
    EXPECT_EQ(menu->m_c1->selectedIndex(), steps[i].pageAfter);
  }
  // Selects the page directly, without a click, to check which parts of the menu page 2 shows and
  // which it hides.
  menu->m_c1->setSelectedIndex(2);
  EXPECT_TRUE(menu->m_glistLevels->isShown());
  EXPECT_TRUE(menu->m_right->isShown());
  EXPECT_FALSE(menu->m_left->isShown());
  EXPECT_FALSE(menu->m_middle->isShown());
}

// The image is m_n45, child 8 of the first dialog. Without it m_lblno goes from 9 to 8 and m_n42
// from 10 to 9, while the children up to index 7 keep their places.
TEST_F(ScreensTest, YesNo2LacksTheImageSoItsLastTwoChildrenMoveUpOne) {
  auto one = UIVelmora::UI_UIYesNo::CreateInstance();
  auto two = UIVelmora::UI_UIYesNo2::CreateInstance();
  ASSERT_TRUE(one && two);
  struct Case {
    std::shared_ptr<ui::Object> member;
    std::shared_ptr<ui::Component> holder;
    int index;
  };
  const std::vector<Case> cases = {
      {one->m_btnYes, one, 3}, {one->m_btnNo, one, 6}, {one->m_lblok, one, 7}, {one->m_n45, one, 8},
      {one->m_lblno, one, 9}, {one->m_n42, one, 10},
      {two->m_btnYes, two, 3}, {two->m_btnNo, two, 6}, {two->m_lblok, two, 7}, {two->m_lblno, two, 8},
      {two->m_n42, two, 9},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // Stops on an unbound member, because the next line dereferences it.
    ASSERT_TRUE(cases[i].member);
    EXPECT_EQ(cases[i].holder->getChildIndex(*cases[i].member), cases[i].index);
  }
  EXPECT_EQ(one->numChildren(), 11);
  EXPECT_EQ(two->numChildren(), 10);
}

TEST_F(ScreensTest, TheHeadsUpDisplayBindsItsTrashCanAndStaminaPanel) {
  auto hud = UIVelmora::UI_UILevel::CreateInstance();
  ASSERT_TRUE(hud);
  ASSERT_TRUE(hud->m_comTrash);
  EXPECT_EQ(hud->m_comTrash->qualifiedClassName(), "UIVelmora.UI_compTrash");
  EXPECT_TRUE(hud->m_comTrash->m_BtnTrash);
  ASSERT_TRUE(hud->m_comTrash->m_selected);
  EXPECT_EQ(hud->m_comTrash->m_selected->name(), "selected");
  // The member is typed as the form, so the completing class is reached by a run-time cast from
  // ui::Object. It succeeds only because registerPackageClasses supplies a compTrash completion.
  auto trash =
      std::dynamic_pointer_cast<UIVelmora::UI_compTrash>(std::shared_ptr<ui::Object>(hud->m_comTrash));
  ASSERT_TRUE(trash) << "the class that completes the trash can's form";
  EXPECT_FALSE(trash->onDropOn) << "the trash can's own handler starts empty";
  ASSERT_TRUE(hud->m_n17);
  EXPECT_TRUE(hud->m_n17->m_ntili && hud->m_n17->m_n107);
  for (const auto& button : {hud->m_BtnLeft, hud->m_BtnRight, hud->m_BtnPause, hud->m_BtnQuestion}) {
    ASSERT_TRUE(button);
    EXPECT_EQ(button->qualifiedClassName(), "UIVelmora.UI_Button");
  }
  EXPECT_FALSE(hud->opaque()) << "the display lets touches through to the room";
}

TEST_F(ScreensTest, TheCommonButtonBindsOnePageSelectorAndOneChild) {
  auto button = UIVelmora::UI_Button::CreateInstance();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->kindName(), "Button");
  EXPECT_EQ(button->numControllers(), 1);
  EXPECT_EQ(button->numChildren(), 1);
  EXPECT_EQ(button->numTransitions(), 0);
  EXPECT_EQ(button->m_button->name(), "button");
  EXPECT_EQ(button->m_icon->name(), "icon");
}

TEST_F(ScreensTest, HandWrittenEntryMembersStartAtTheirDefaults) {
  auto entry = UIVelmora::UI_achieveitem::CreateInstance();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->NumberId, 0);
  EXPECT_EQ(entry->mAchievements, nullptr);
  EXPECT_TRUE(entry->m_n54 && entry->m_wenhao && entry->m_achieveitem && entry->m_n56);
  auto story = UIVelmora::UI_storyitem::CreateInstance();
  ASSERT_TRUE(story);
  EXPECT_EQ(story->NumberId, 0);
  EXPECT_TRUE(story->m_c1 && story->m_t1);
}

// A plain TEST: parsing needs neither the engine nor the package.
TEST(AchievementsRecord, ParsesAJsonListAndToleratesOtherText) {
  struct Case {
    std::string json;
    std::vector<std::string> indices;
  };
  // Text that is not a JSON list gives no records, and a lone object is not taken as a list of
  // one. Within a list, elements that are not objects are skipped, while an object whose Index is
  // not a string still counts, with an empty Index: the last case has four elements and gives two
  // records.
  const std::vector<Case> cases = {
      {R"([{"Index":"a_1","Type":"1","TipURL":"u","Content":"c","isNew":true},{"Index":"a_-1"}])", {"a_1", "a_-1"}},
      {R"([])", {}},
      {R"({"Index":"a_1"})", {}},
      {"not json", {}},
      {R"([1, "x", {"Index":7}, {"Index":"b_1"}])", {"", "b_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::vector<std::string> indices;
    for (const auto& record : UIVelmora::parseAchievements(c.json)) indices.push_back(record.Index);
    EXPECT_EQ(indices, c.indices);
  }
  // The first case again, for the other fields. Its second object has only an Index, so records[1]
  // shows what absent keys become: an empty Type and isNew false.
  const auto records = UIVelmora::parseAchievements(cases[0].json);
  EXPECT_EQ(records[0].Type, "1");
  EXPECT_EQ(records[0].TipURL, "u");
  EXPECT_EQ(records[0].Content, "c");
  EXPECT_TRUE(records[0].isNew);
  EXPECT_FALSE(records[1].isNew);
  EXPECT_EQ(records[1].Type, "");
}

}  // namespace
}  // namespace uipackagetest
