// Every exported item of both packages, created after registration, is its generated class,
// and every generated member holds the page selector, child or transition at its index,
// with the kind or class that the package gives that element.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DownLoad/DownLoadBinder.h"
#include "DownLoad/DownLoadMemberTable.h"
#include "UIVelmora/UIVelmoraMemberTable.h"
#include "ui_package_test_support.h"

namespace uipackagetest {
namespace {

using ui::BoundMember;
using ui::ClassEntry;

// The C++ type a member of this child is declared with, and the class name its object reports.
struct ExpectedChild {
  // Compared with the type text in the member table, as in "DownLoad::" followed by the class name
  // held in the entry.
  std::string type;
  // Compared with qualifiedClassName, which uses a dot and the UI_ name of the item. For a class
  // completed by hand, the two fields can therefore name different classes.
  std::string objectClass;
};

// `classes`: the generated class of each item that has one (a form, for a class completed by hand).
ExpectedChild expectedChild(const ui::PackageData& package,
                            const std::map<std::string, const ClassEntry*>& classes,
                            const ui::ChildData& child) {
  switch (child.kind) {
    case ui::ChildKind::Image: return {"ui::Image", "ui.Image"};
    case ui::ChildKind::Graph: return {"ui::Graph", "ui.Graph"};
    case ui::ChildKind::Text: return {"ui::TextField", "ui.TextField"};
    case ui::ChildKind::Loader: return {"ui::Loader", "ui.Loader"};
    case ui::ChildKind::List: return {"ui::List", "ui.List"};
    case ui::ChildKind::Group: return {"ui::Group", "ui.Group"};
    case ui::ChildKind::MovieClip: return {"ui::MovieClip", "ui.MovieClip"};
    // A component child may have a generated class, so the answer depends on the item it shows and
    // is worked out below.
    case ui::ChildKind::Component: break;
  }
  // The item is looked up in the same package; a child without one, or with one not found, counts
  // as a plain component.
  const ui::ItemData* target = child.item.empty() ? nullptr : ui::findItem(package, child.item);
  if (target && ui::hasGeneratedClass(*target)) {
    // For the item xianzhi in DownLoad the object reports "DownLoad.UI_xianzhi". If the class
    // table lacks the item, at() throws and the test fails.
    return {package.name + "::" + classes.at(target->name)->className, package.name + ".UI_" + target->name};
  }
  return {"ui::Component", "ui.Component"};
}

// What one run of the test needs for a package. The class table and the registration are held as
// functions, so they are called when the test runs and not when this list is built.
struct PackageCase {
  std::string name;
  std::string id;
  std::function<const std::vector<ClassEntry>&()> classes;
  std::function<void()> bindAll;
};

// GoogleTest finds this by its name and argument type, and prints the package name in place of the
// raw bytes of the struct.
void PrintTo(const PackageCase& p, std::ostream* os) { *os << p.name; }

const std::vector<PackageCase> kPackages = {
    {"UIVelmora", "nttwkbgr", &UIVelmora::memberTable, &registerPackageClasses},
    {"DownLoad", "bbk0tsmb", &DownLoad::memberTable, &DownLoad::DownLoadBinder::BindAll},
};

class EveryItemTest : public UiPackageTest, public ::testing::WithParamInterface<PackageCase> {};

// Goes through the items of the package data and looks up the class of each, so an item without a
// class fails at once. The closing count catches the opposite, a class whose item is not there.
TEST_P(EveryItemTest, IsItsClassWithEveryMemberBoundAtItsIndex) {
  const PackageCase& pc = GetParam();
  const ui::PackageData& package = packageData(pc.name);
  ui::Packages::addPackage(package);
  // Both steps come before any creation: without the package an item gives null, and without the
  // registration the cast to its class throws.
  pc.bindAll();

  std::map<std::string, const ClassEntry*> entries;
  // Keeps pointers into the table, which the function returns by reference.
  for (const ClassEntry& entry : pc.classes()) entries[entry.item] = &entry;

  std::set<std::string> exported;
  for (const ui::ItemData& item : package.items) {
    if (!ui::hasGeneratedClass(item)) continue;
    exported.insert(item.name);
    SCOPED_TRACE(pc.name + "." + item.name);
    auto found = entries.find(item.name);
    // Must end the test here, since the next line reads through the iterator.
    ASSERT_NE(found, entries.end()) << "no generated class";
    const ClassEntry& entry = *found->second;

    std::shared_ptr<ui::Object> object = entry.create();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->qualifiedClassName(), pc.name + ".UI_" + item.name);
    EXPECT_EQ(object->itemName(), item.name);
    EXPECT_EQ(object->itemURL(), "ui://" + pc.id + item.id);
    auto component = std::dynamic_pointer_cast<ui::Component>(object);
    ASSERT_TRUE(component);

    const std::vector<BoundMember> members = entry.members(*object);
    // The expected names come from the package data alone: first the controllers, then the
    // children marked as members, then the transitions. Two controllers, three children of which
    // one is unmarked, and one transition make five names.
    std::vector<std::string> expectedNames;
    for (const auto& c : item.controllers) expectedNames.push_back("m_" + c.name);
    for (const auto& c : item.children) {
      if (c.member) expectedNames.push_back("m_" + c.name);
    }
    for (const auto& t : item.transitions) expectedNames.push_back("m_" + t.name);
    std::vector<std::string> names;
    for (const BoundMember& member : members) names.push_back(member.name);
    // An assertion and not an expectation, because the loops below index members by the counts of
    // the package data and would run past the end of a shorter list.
    ASSERT_EQ(names, expectedNames) << "members in index order: page selectors, children, transitions";

    // Runs on through all three loops without a reset, as the members form one list.
    std::size_t m = 0;
    for (int i = 0; i < static_cast<int>(item.controllers.size()); ++i, ++m) {
      SCOPED_TRACE(members[m].name);
      EXPECT_STREQ(members[m].type, "ui::Controller");
      // Without this check, a null member would match a null result from the lookup on the next
      // line.
      EXPECT_NE(members[m].object, nullptr);
      EXPECT_EQ(members[m].object, component->getControllerAt(i).get());
    }
    for (int i = 0; i < static_cast<int>(item.children.size()); ++i) {
      // An unmarked child takes up a child index but no member, so i moves on while m stays. With
      // a, b and c, where b is unmarked, c is child 2 but the second child member.
      if (!item.children[i].member) continue;
      SCOPED_TRACE(members[m].name);
      const ExpectedChild expected = expectedChild(package, entries, item.children[i]);
      std::shared_ptr<ui::Object> child = component->getChildAt(i);
      ASSERT_TRUE(child);
      EXPECT_EQ(members[m].type, expected.type);
      EXPECT_EQ(members[m].object, child.get());
      EXPECT_EQ(child->qualifiedClassName(), expected.objectClass);
      EXPECT_EQ(child->name(), item.children[i].name);
      ++m;
    }
    for (int i = 0; i < static_cast<int>(item.transitions.size()); ++i, ++m) {
      SCOPED_TRACE(members[m].name);
      EXPECT_STREQ(members[m].type, "ui::Transition");
      EXPECT_NE(members[m].object, nullptr);
      EXPECT_EQ(members[m].object, component->getTransitionAt(i).get());
    }
    // Released before the next item is built.
    object->dispose();
  }
  EXPECT_EQ(exported.size(), entries.size()) << "one generated class per exported item, no more";
}

// The package name becomes the end of the test name, where GoogleTest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Packages, EveryItemTest, ::testing::ValuesIn(kPackages),
                         [](const auto& info) { return info.param.name; });

// Children 8, 9 and 11 of the settings screen are pictures that no code reads: they get no member.
TEST_F(UiPackageTest, TheSettingsScreenLeavesThreePicturesUnbound) {
  registerPackageClasses();
  const ClassEntry* settings = nullptr;
  for (const ClassEntry& entry : UIVelmora::memberTable()) {
    if (std::string(entry.item) == "UISeting") settings = &entry;
  }
  // Stops here if the table has no such item, as the pointer is used next.
  ASSERT_NE(settings, nullptr);
  auto screen = std::dynamic_pointer_cast<ui::Component>(settings->create());
  ASSERT_TRUE(screen);
  std::vector<std::string> names;
  for (const BoundMember& member : settings->members(*screen)) names.push_back(member.name);
  // The full list in order, so a member that is lost, added or moved fails alike.
  EXPECT_EQ(names, (std::vector<std::string>{"m_n27", "m_xianzhi", "m_n70", "m_btnClose", "m_lblclose", "m_yinliang",
                                             "m_sliderYinLiang", "m_lblTitle", "m_lblok", "m_n74", "m_lblno",
                                             "m_btnYinsi", "m_n72"}));
  // The three are still built and keep their places; what they lack is a member, so the indices of
  // later children still count them.
  for (int unbound : {8, 9, 11}) EXPECT_EQ(screen->getChildAt(unbound)->qualifiedClassName(), "ui.Image") << unbound;
  screen->dispose();
}

}  // namespace
}  // namespace uipackagetest
