// A child made from an item can start on pages of its own choosing.
#include <gtest/gtest.h>

#include "engine/temp_dir.h"
#include "ui/format/package_loader.h"
#include "ui_test_support.h"

namespace {

const char* kPackage = R"({"name": "Pages", "id": "pages001", "items": ["Room", "Coil"]})";
// The smoke shows only on page "burning", which is also the default page, so its visibility tells
// whether the settings followed a different start page.
const char* kCoil = R"({"id": "coil01", "name": "Coil", "kind": "component", "exported": true, "size": [80, 80],
  "controllers": [{"name": "c1", "pages": ["out", "box", "burning"], "selected": "burning"}],
  "children": [{"name": "smoke", "kind": "graph", "size": [10, 10],
                "gears": [{"controller": "c1", "type": "visible", "pages": ["burning"]}]}]})";

// The pages text goes in unchecked as raw JSON, so a test can pass a wrong type. For {"c1": "out"}
// the second child ends in "pages": {"c1": "out"}; empty text leaves the field out.
std::string room(const std::string& pages) {
  return R"({"id": "room01", "name": "Room", "kind": "component", "exported": true, "size": [400, 200],
    "children": [{"name": "plain", "item": "Coil"}, {"name": "lit", "item": "Coil", "xy": [100, 0])" +
         std::string(pages.empty() ? "" : ", \"pages\": " + pages) + "}]}";
}

// On failure the result is empty and the reason is in error. The folder object is local, so
// callers use the package after it has gone.
std::optional<ui::PackageData> load(const std::string& pages, std::string* error) {
  testing_support::TempDir dir;
  dir.write("package.json", kPackage);
  dir.write("Coil.json", kCoil);
  dir.write("Room.json", room(pages));
  return ui::loadPackage(dir.path(), error);
}

class StartPages : public uitest::UiTest {};

TEST_F(StartPages, ChildStartsOnItsPageAndItsSettingsFollow) {
  std::string error;
  auto package = load(R"({"c1": "out"})", &error);
  ASSERT_TRUE(package) << error;
  // createObject finds packages by name, so this one has to be added first.
  ui::Packages::addPackage(*package);
  auto roomObject = std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("Pages", "Room"));
  ASSERT_NE(roomObject, nullptr);
  auto plain = std::dynamic_pointer_cast<ui::Component>(roomObject->getChild("plain"));
  auto lit = std::dynamic_pointer_cast<ui::Component>(roomObject->getChild("lit"));
  // Both children come from the same item; the plain one shows that the other's start page did not
  // change the item's default.
  EXPECT_EQ(plain->getController("c1")->selectedPage(), "burning");
  EXPECT_EQ(lit->getController("c1")->selectedPage(), "out");
  EXPECT_TRUE(plain->getChild("smoke")->isShown());
  EXPECT_FALSE(lit->getChild("smoke")->isShown());
}

TEST_F(StartPages, UnknownSelectorsOrPagesAreErrors) {
  // An unknown controller, an unknown page, a page that is no string, and an array in place of an
  // object.
  for (const char* pages : {R"({"c2": "out"})", R"({"c1": "lit"})", R"({"c1": 1})", R"(["c1"])"}) {
    std::string error;
    EXPECT_FALSE(load(pages, &error)) << pages;
    EXPECT_NE(error.find("Room.json"), std::string::npos) << error;
    // The second child is named "lit", so the message must say which child is wrong as well as
    // which file.
    EXPECT_NE(error.find("lit"), std::string::npos) << error;
  }
}

}  // namespace
