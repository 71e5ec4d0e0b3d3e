// Generated classes checked against their package when an item is created: a
// package that loads but does not match the classes is a fatal error naming
// the item's file, the item, the class and the member.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "UITest/UITestBinder.h"
#include "UITest/UI_Button.h"
#include "UITest/UI_Screen.h"
#include "engine/fatal_error.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// Returns a reference into the package, so the cases edit it in place. An unknown name throws,
// which keeps a renamed fixture item from turning a case into one that changes nothing.
ui::ItemData& itemOf(ui::PackageData& package, const char* name) {
  for (auto& item : package.items) {
    if (item.name == name) return item;
  }
  throw std::runtime_error(std::string("no item ") + name);
}

ui::ChildData& childOf(ui::ItemData& item, const char* name) {
  for (auto& child : item.children) {
    if (child.name == name) return child;
  }
  throw std::runtime_error(std::string("no child ") + name);
}

// Begins at the file name because the folder depends on where the tests run; the test checks the
// folder separately.
constexpr const char* kScreen = "Screen.json: item \"Screen\" does not match class UITest::UI_Screen";

// One way to spoil the fixture package. The change is applied to a package made for that case
// alone, and the error message has to contain each of the fragments.
struct Mismatch {
  const char* name;
  std::function<void(ui::PackageData&)> change;
  std::vector<std::string> fragments;  // besides the package folder
};

// GoogleTest finds this function by its name and argument type and uses it to print the parameter;
// otherwise it would dump the bytes of the struct.
void PrintTo(const Mismatch& m, std::ostream* os) { *os << m.name; }

const std::vector<Mismatch>& mismatches() {
  // Members are matched by position and then by name. Removing the first of the 15 children moves
  // the rest down, so position 0 holds "logo" where "bg" belongs; removing the last leaves 14,
  // numbered 0 to 13, and position 14 is the one reported.
  static const std::vector<Mismatch> cases = {
      {"first child removed",
       [](auto& p) { itemOf(p, "Screen").children.erase(itemOf(p, "Screen").children.begin()); },
       {kScreen, "member m_bg: child 0 is \"logo\", not \"bg\""}},
      {"last child removed",
       [](auto& p) { itemOf(p, "Screen").children.pop_back(); },
       {kScreen, "member m_grp: the item has no child 14 (it has 14)"}},
      {"child renamed",
       [](auto& p) { childOf(itemOf(p, "Screen"), "title").name = "heading"; },
       {kScreen, "member m_title: child 3 is \"heading\", not \"title\""}},
      {"child of another kind",
       [](auto& p) {
         // The item and its URL are cleared along with the kind, so that the child is a plain
         // graph with no leftover reference to the Panel item.
         auto& panel = childOf(itemOf(p, "Screen"), "panel");
         panel.kind = ui::ChildKind::Graph;
         panel.item.clear();
         panel.url.clear();
       },
       {kScreen, "member m_panel: child 6 \"panel\" is a ui::Graph, not a UITest::UI_Panel"}},
      {"child of another item",
       [](auto& p) {
         // Item and URL are changed together to stay consistent. The kind is still a component, so
         // the message has to name the item "Tag" to tell the two apart.
         auto& panel = childOf(itemOf(p, "Screen"), "panel");
         panel.item = "Tag";
         panel.url = ui::itemURL(p, itemOf(p, "Tag"));
       },
       {kScreen,
        "member m_panel: child 6 \"panel\" is a ui::Component (item \"Tag\"), not a UITest::UI_Panel"}},
      {"page selector renamed",
       [](auto& p) { itemOf(p, "Screen").controllers[1].name = "theme"; },
       {kScreen, "member m_mode: page selector 1 is \"theme\", not \"mode\""}},
      {"transition removed",
       [](auto& p) { itemOf(p, "Screen").transitions.pop_back(); },
       {kScreen, "member m_selected: the item has no transition 1 (it has 1)"}},
      {"inner item changed",
       [](auto& p) { itemOf(p, "Panel").children[1].name = "nstamina"; },
       {"Panel.json: item \"Panel\"", "UITest::UI_Panel", "member m_ntili: child 1 is \"nstamina\""}},
      {"item of another kind",
       [](auto& p) { itemOf(p, "Button").kind = ui::ItemKind::Component; },
       {"Button.json: item \"Button\" is a Component, class UITest::UI_Button a Button"}},
      {"item removed",
       [](auto& p) {
         std::erase_if(p.items, [](const ui::ItemData& item) { return item.name == "Screen"; });
       },
       {"package.json: item \"Screen\": the package has no such item for class UITest::UI_Screen"}},
      {"item id changed",
       [](auto& p) { itemOf(p, "Screen").id = "zz99zz"; },
       {"Screen.json: item \"Screen\": its URL ui://t3stpkg0zz99zz is not ui://t3stpkg0a1b2c3 of class "
        "UITest::UI_Screen"}},
  };
  return cases;
}

class PackageMismatch : public UiTest, public ::testing::WithParamInterface<Mismatch> {};

TEST_P(PackageMismatch, IsAFatalErrorNamingFileItemAndMember) {
  ui::PackageData package = fixturePackage();
  // Done outside the try block, so a std::runtime_error from itemOf or childOf fails the test as a
  // broken case.
  GetParam().change(package);
  // The sound package goes first, so that the changed one under the same name is what
  // CreateInstance finds. Binding alone reports nothing; the mismatch comes out when the item is
  // created.
  ui::Packages::removeAll();
  ui::Packages::addPackage(std::move(package));
  UITest::UITestBinder::BindAll();
  // Caught by hand, not with EXPECT_THROW, because the text of the error is what matters here.
  try {
    UITest::UI_Screen::CreateInstance();
    FAIL() << "no FatalError";
  } catch (const engine::FatalError& error) {
    const std::string message = error.what();
    // The closing slash makes sure that the message names a file inside the package folder and not
    // just the folder.
    EXPECT_NE(message.find((std::filesystem::path(ui::Packages::assetsRoot()) / "ui" / "UITest").string() + "/"), std::string::npos)
        << message;
    for (const std::string& fragment : GetParam().fragments) {
      EXPECT_NE(message.find(fragment), std::string::npos) << message << "\nexpected: " << fragment;
    }
  }
}

// GoogleTest allows only letters, digits and underscores in the names of parameterized tests, so
// "first child removed" becomes "first_child_removed". Two cases must not share a name.
INSTANTIATE_TEST_SUITE_P(Cases, PackageMismatch, ::testing::ValuesIn(mismatches()), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

TEST_F(UiTest, AMatchingPackageBindsEveryMember) {
  UITest::UITestBinder::BindAll();
  auto screen = UITest::UI_Screen::CreateInstance();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->m_bg, screen->getChildAt(0));
  EXPECT_EQ(screen->m_mode->name(), "mode");
  EXPECT_EQ(screen->m_selected, screen->getTransition("selected"));
  // Reaches through two generated classes: the panel inside the screen has its own members bound
  // as well.
  EXPECT_EQ(screen->m_panel->m_ntili->text(), "5");
  EXPECT_TRUE(UITest::UI_Button::CreateInstance());
}

}  // namespace
}  // namespace uitest
