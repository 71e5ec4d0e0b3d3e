// UIVelmoraBinder, which the shell builds: every class of the package registered
// once, in ordinal order of its URL, each form that a hand-written class
// completes registered as that class.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "UIVelmora/UIVelmoraBinder.h"
#include "UIVelmora/UIVelmoraClasses.h"
#include "UIVelmora/UIVelmoraMemberTable.h"
#include "shell/screens/achievement_screen.h"
#include "shell/screens/loading_tips.h"
#include "shell/screens/question_dialog.h"
#include "shell/screens/settings_screen.h"
#include "shell/screens/story_list.h"
#include "shell/screens/tili_panel.h"
#include "ui/ui.h"
#include "ui_package/achieve_item.h"
#include "ui_package/comp_trash.h"
#include "ui_package/story_item.h"
#include "ui_package/ui_package_test_support.h"

namespace {

// Checks which C++ class the object factory gives for each item of the package. kCompleted pairs
// an item name with an instance of this cast, so the loop over the member table can ask for a type
// that it knows only at run time. One test binds everything and creates each item in turn. The
// other registers only the plain forms first, sees the completed classes refused, then binds
// everything and gets them.
template <class T>
bool isA(const std::shared_ptr<ui::Object>& object) {
  return std::dynamic_pointer_cast<T>(object) != nullptr;
}

// Item -> whether an object is of the hand-written class that completes the item's form.
const std::map<std::string, std::function<bool(const std::shared_ptr<ui::Object>&)>> kCompleted = {
    {"achieveitem", &isA<UIVelmora::UI_achieveitem>},
    {"storyitem", &isA<UIVelmora::UI_storyitem>},
    {"compTrash", &isA<UIVelmora::UI_compTrash>},
    {"UIAchievement", &isA<UIVelmora::UI_UIAchievement>},
    {"UILoadingWithBack", &isA<UIVelmora::UI_UILoadingWithBack>},
    {"UIQuestion", &isA<UIVelmora::UI_UIQuestion>},
    {"UISeting", &isA<UIVelmora::UI_UISeting>},
    {"UIStorys", &isA<UIVelmora::UI_UIStorys>},
    {"TiliPanel", &isA<UIVelmora::UI_TiliPanel>},
};

// The package added, no class registered.
using BinderTest = uipackagetest::UiPackageTest;

TEST_F(BinderTest, RegistersEveryClassOnceInOrderEachFormAsTheClassThatCompletesIt) {
  UIVelmora::UIVelmoraBinder::BindAll();
  const std::vector<std::string> order = ui::ObjectFactory::extensionOrder();
  // Comparing with the table catches a class left unregistered; the literal count below also
  // catches an entry lost from the table itself, when both sizes would shrink together.
  ASSERT_EQ(order.size(), UIVelmora::memberTable().size());
  EXPECT_EQ(order.size(), 294u);
  EXPECT_EQ(order.front(), "ui://nttwkbgr100vyd1pc");
  EXPECT_EQ(order.back(), "ui://nttwkbgryywcuk");
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  // adjacent_find sees only equal neighbours, so it proves that no URL repeats only because the
  // list is sorted.
  EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end()) << "no URL twice";

  // Counts the kCompleted entries that the loop reached. A key there that matches no item in the
  // table would never have its cast tried; with nine entries the count would then stop at 8 and
  // the last comparison fail.
  std::size_t completed = 0;
  for (const ui::ClassEntry& entry : UIVelmora::memberTable()) {
    SCOPED_TRACE(entry.item);
    std::shared_ptr<ui::Object> object = ui::Packages::createObject("UIVelmora", entry.item);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->qualifiedClassName(), std::string("UIVelmora.UI_") + entry.item);
    if (auto complete = kCompleted.find(entry.item); complete != kCompleted.end()) {
      EXPECT_TRUE(complete->second(object)) << "the class that completes the form";
      ++completed;
    }
    object->dispose();
  }
  EXPECT_EQ(completed, kCompleted.size());

  UIVelmora::UIVelmoraBinder::BindAll();
  // Binding twice must neither append nor reorder: the list is compared whole with the one taken
  // after the first call.
  EXPECT_EQ(ui::ObjectFactory::extensionOrder(), order) << "again: the same registrations";
  EXPECT_EQ(ui::ObjectFactory::extensionCount(), order.size());
}

TEST_F(BinderTest, ACompletedClassCreatedBeforeBindAllRaisesTheInvalidCastError) {
  UIVelmora::UIVelmoraClasses::registerAll();  // the forms stand for themselves
  // With only forms registered, the object made for this item is a UI_TiliPanelForm, not the class
  // that completes it, so asking for it as UI_TiliPanel throws. The form's own CreateInstance
  // works at this point.
  EXPECT_THROW(UIVelmora::UI_TiliPanel::CreateInstance(), ui::InvalidCastError);
  EXPECT_THROW(UIVelmora::UI_UISeting::CreateInstance(), ui::InvalidCastError);
  EXPECT_TRUE(UIVelmora::UI_TiliPanelForm::CreateInstance());
  // BindAll takes over from the form registrations already in place, so the call that threw above
  // now succeeds.
  UIVelmora::UIVelmoraBinder::BindAll();
  auto panel = UIVelmora::UI_TiliPanel::CreateInstance();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->m_ntili && panel->m_n107) << "the form's members are bound";
}

}  // namespace
