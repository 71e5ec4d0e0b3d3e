// The registration of UIVelmora's classes and DownLoadBinder: registration order, repeated
// runs, and creation before the package is added or before the classes are registered.
#include <algorithm>
#include <string>
#include <vector>

#include "DownLoad/DownLoadBinder.h"
#include "DownLoad/UI_DownLoadLayer.h"
#include "DownLoad/UI_UIBackBlue.h"
#include "DownLoad/UI_xianzhi.h"
#include "UIVelmora/UIVelmoraMemberTable.h"
#include "UIVelmora/UI_UIAbout.h"
#include "UIVelmora/UI_UIBackBlue.h"
#include "UIVelmora/UI_UIMain.h"
#include "UIVelmora/UI_UIWin.h"
#include "UIVelmora/UI_kouzhao.h"
#include "UIVelmora/UI_xianzhi.h"
#include "engine/log.h"
#include "ui_package_test_support.h"

namespace uipackagetest {
namespace {

// Checks what creation gives for each state of two global tables: the packages, which supply the
// items, and the object factory, which maps an item URL to its generated class. With both filled,
// an item comes out as its class; without the package the result is null, and without the class a
// cast error is thrown. Both tables are static, so the order in which a test adds, removes and
// registers is what it tests. The last test fills them from two packages that share item names.
class RegistrationTest : public UiPackageTest {};

TEST_F(RegistrationTest, RegistersEveryClassOnceInOrdinalOrderOfItsURL) {
  registerPackageClasses();
  const std::vector<std::string> order = ui::ObjectFactory::extensionOrder();
  // Must hold before front, back and the index below are used.
  ASSERT_EQ(order.size(), UIVelmora::memberTable().size());
  // A fixed number beside the comparison with the table, which would still agree if a class were
  // missing from both.
  EXPECT_EQ(order.size(), 294u);
  EXPECT_EQ(order.front(), "ui://nttwkbgr100vyd1pc") << "UI_contentxiangjiejiejiekouzhao";
  EXPECT_EQ(order[1], "ui://nttwkbgr100vyd1pd") << "UI_levelxiangjiejiejiekouzhao";
  EXPECT_EQ(order.back(), "ui://nttwkbgryywcuk") << "UI_dogidle_comp";
  // Plain comparison by character code, in which digits come before letters: the URL going on with
  // 1 is first and the one with y is last.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  // Looking at neighbours is enough, because equal URLs stand side by side in a sorted list.
  EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end()) << "no URL twice";
  // A search from the back limited to position 0 matches at the very start or not at all.
  for (const std::string& url : order) EXPECT_EQ(url.rfind("ui://nttwkbgr", 0), 0u) << url;

  auto first = ui::Packages::createObjectFromURL(order.front());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->qualifiedClassName(), "UIVelmora.UI_contentxiangjiejiejiekouzhao");
  auto last = ui::Packages::createObjectFromURL(order.back());
  ASSERT_TRUE(last);
  EXPECT_EQ(last->qualifiedClassName(), "UIVelmora.UI_dogidle_comp");
}

TEST_F(RegistrationTest, RunningTwiceOrAddingThePackageTwiceChangesNothing) {
  ui::Packages::removeAll();
  // Adding a package by name reads it from below this directory, so the root is set first.
  ui::Packages::setAssetsRoot(assetsDir());
  ASSERT_TRUE(ui::Packages::addPackage("UIVelmora"));
  const ui::PackageData* added = ui::Packages::package("UIVelmora");
  ASSERT_TRUE(ui::Packages::addPackage("UIVelmora"));
  // The same address shows that the second call kept the loaded data, so pointers to it stay
  // valid.
  EXPECT_EQ(ui::Packages::package("UIVelmora"), added);

  registerPackageClasses();
  const std::vector<std::string> once = ui::ObjectFactory::extensionOrder();
  registerPackageClasses();
  EXPECT_EQ(ui::ObjectFactory::extensionOrder(), once);
  EXPECT_EQ(ui::ObjectFactory::extensionCount(), once.size());

  auto win = UIVelmora::UI_UIWin::CreateInstance();
  ASSERT_TRUE(win);
  EXPECT_EQ(win->qualifiedClassName(), "UIVelmora.UI_UIWin");
  // Checks a member of each of three sorts, so the object is bound and not merely of the right
  // class.
  EXPECT_TRUE(win->m_btnNext && win->m_imgIsNew && win->m_c1);
  // The setting is static and would otherwise carry over into later tests.
  ui::Packages::setAssetsRoot("assets");
}

TEST_F(RegistrationTest, CreateInstanceBeforeThePackageIsAddedGivesNothingAndRaisesNothing) {
  ui::Packages::removeAll();
  // The classes are registered, so the absent package is the sole reason for the null results.
  registerPackageClasses();
  engine::LogRecorder log;
  for (const ui::ClassEntry& entry : UIVelmora::memberTable()) {
    SCOPED_TRACE(entry.item);
    std::shared_ptr<ui::Object> object;
    // The call is wrapped because a throw would leave object at its initial null and so pass the
    // check that follows.
    EXPECT_NO_THROW(object = entry.create());
    EXPECT_EQ(object, nullptr);
  }
  EXPECT_EQ(UIVelmora::UI_UIMain::CreateInstance(), nullptr);
}

TEST_F(RegistrationTest, CreateInstanceBeforeBindAllRaisesTheInvalidCastError) {
  for (const ui::ClassEntry& entry : UIVelmora::memberTable()) {
    SCOPED_TRACE(entry.item);
    // Nothing is registered in this test: the item is built as a plain component, and the cast to
    // the generated class refuses it.
    EXPECT_THROW(entry.create(), ui::InvalidCastError);
  }
  // The toolkit built its default object for the item.
  auto plain = ui::Packages::createObject("UIVelmora", "UIMain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->qualifiedClassName(), "ui.Component");
}

TEST_F(RegistrationTest, ReCreatingAnItemFromItsQualifiedClassNameGivesANewObjectOfTheClass) {
  registerPackageClasses();
  struct Case {
    std::string item;
    std::string qualified;
  };
  const std::vector<Case> cases = {
      {"kouzhao", "UIVelmora.UI_kouzhao"},
      {"UIYesNo2", "UIVelmora.UI_UIYesNo2"},
      {"TiliPanel", "UIVelmora.UI_TiliPanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    auto original = ui::Packages::createObject("UIVelmora", c.item);
    ASSERT_TRUE(original);
    const std::string qualified = original->qualifiedClassName();
    ASSERT_EQ(qualified, c.qualified);
    // The package is the part before the first dot, "UIVelmora" in "UIVelmora.UI_kouzhao". The
    // item name is asked of the object, as the part after the dot carries the UI_ prefix.
    auto again = ui::Packages::createObject(qualified.substr(0, qualified.find('.')), original->itemName());
    ASSERT_TRUE(again);
    EXPECT_NE(again, original);
    EXPECT_EQ(again->qualifiedClassName(), c.qualified);
    EXPECT_EQ(again->itemURL(), original->itemURL());
  }
  auto kouzhao = UIVelmora::UI_kouzhao::CreateInstance();
  ASSERT_TRUE(kouzhao);
  // Tests the C++ type itself, where the checks above compare its name.
  auto copy =
      ui::checkedCast<UIVelmora::UI_kouzhao>(ui::Packages::createObject("UIVelmora", kouzhao->itemName()));
  EXPECT_TRUE(copy);
}

TEST_F(RegistrationTest, DownLoadRegistersItsFourClassesInItsOwnNamespace) {
  ui::Packages::addPackage(packageData("DownLoad"));
  registerPackageClasses();
  // Taken between the two registrations, so the difference is what DownLoad adds.
  const std::size_t before = ui::ObjectFactory::extensionCount();
  DownLoad::DownLoadBinder::BindAll();
  const std::vector<std::string> order = ui::ObjectFactory::extensionOrder();
  ASSERT_EQ(order.size(), before + 4);
  // The length check above makes sure that four entries exist. They follow UIVelmora's although
  // "bbk" sorts before "ntt", so the list keeps the order of registration and is sorted only
  // within each package.
  const std::vector<std::string> tail(order.end() - 4, order.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"ui://bbk0tsmbemdx0", "ui://bbk0tsmbemdx1", "ui://bbk0tsmbemdx4",
                                            "ui://bbk0tsmbemdx5"}));

  auto layer = DownLoad::UI_DownLoadLayer::CreateInstance();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->m_n53->qualifiedClassName(), "DownLoad.UI_UIBackBlue");
  EXPECT_EQ(layer->m_xianzhi->qualifiedClassName(), "DownLoad.UI_xianzhi");
  EXPECT_EQ(layer->m_n58->kindName(), "ProgressBar");
  EXPECT_TRUE(layer->m_t0 && layer->m_t1);

  // Same item names, different classes: each package builds its own.
  auto about = UIVelmora::UI_UIAbout::CreateInstance();
  ASSERT_TRUE(about);
  EXPECT_EQ(about->m_n44->qualifiedClassName(), "UIVelmora.UI_UIBackBlue");
  EXPECT_EQ(about->m_xianzhi->qualifiedClassName(), "UIVelmora.UI_xianzhi");
  // Going through the base pointer lets the cast ask at run time; null shows that the two xianzhi
  // classes are unrelated types despite the shared name.
  EXPECT_EQ(std::dynamic_pointer_cast<DownLoad::UI_xianzhi>(std::shared_ptr<ui::Object>(about->m_xianzhi)),
            nullptr);
}

}  // namespace
}  // namespace uipackagetest
