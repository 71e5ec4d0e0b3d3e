// Stamps of a package folder: what counts as a change, and the stamps file's text.
#include "ui/package_stamps.h"

#include <gtest/gtest.h>

#include "engine/temp_dir.h"

namespace {

TEST(PackageStamps, AnyChangeOfTheJsonFilesShows) {
  testing_support::TempDir dir;
  dir.write("package.json", "{}");
  dir.write("A.json", "{\"id\": \"a\"}");
  dir.write("notes.txt", "not part of the package");
  const ui::PackageStamps before = ui::PackageStamps::of(dir.path());
  ASSERT_EQ(before.files.size(), 2u);
  EXPECT_TRUE(before.sameFilesAs(ui::PackageStamps::of(dir.path())));

  struct Change {
    const char* label;
    void (*make)(const testing_support::TempDir&);
  };
  const Change changes[] = {
      {"other size", [](const auto& d) { d.write("A.json", "{\"id\": \"ab\"}"); }},
      {"other time", [](const auto& d) {
         const auto file = d.path() / "A.json";
         std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
       }},
      {"new file", [](const auto& d) { d.write("B.json", "{}"); }},
      {"file gone", [](const auto& d) { std::filesystem::remove(d.path() / "A.json"); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.label);
    testing_support::TempDir copy;
    std::filesystem::copy(dir.path(), copy.path(), std::filesystem::copy_options::recursive);
    for (const char* name : {"package.json", "A.json"}) {
      std::filesystem::last_write_time(copy.path() / name, std::filesystem::last_write_time(dir.path() / name));
    }
    ui::PackageStamps copied = ui::PackageStamps::of(copy.path());
    ASSERT_TRUE(before.sameFilesAs(copied)) << "a copy with the same times matches";
    change.make(copy);
    EXPECT_FALSE(before.sameFilesAs(ui::PackageStamps::of(copy.path())));
  }
}

TEST(PackageStamps, TextReadsBackAndDamagedTextIsRefused) {
  ui::PackageStamps stamps;
  stamps.packageName = "Pkg";
  stamps.packageId = "pkg1";
  stamps.items = {"Zed", "A"};  // package order, not file order
  stamps.files["package.json"] = {12, -4638845865765141674, ""};
  stamps.files["A.json"] = {1091, 1700000000123456789, "xbyyzz"};
  stamps.files["Zed.json"] = {7, 1, "zed1"};
  const std::string text = stamps.text();
  const auto back = ui::PackageStamps::parse(text);
  ASSERT_TRUE(back);
  EXPECT_TRUE(stamps.sameFilesAs(*back));
  EXPECT_EQ(back->files.at("A.json").itemId, "xbyyzz");
  EXPECT_EQ(back->packageName, "Pkg");
  EXPECT_EQ(back->packageId, "pkg1");
  EXPECT_EQ(back->items, stamps.items);

  const std::size_t body = text.find("package.json");
  for (const std::string& damaged :
       {std::string(), std::string("stamps\n"), text.substr(0, body), text.substr(0, text.size() - 1),
        text.substr(0, body) + "\n", text + "B.json\t1\n", text + "B.json\tx\t1\tb\n", text + "A.json\t1\t1\ta\n",
        text + "B\t1\t1\tb\n"}) {
    SCOPED_TRACE(damaged);
    EXPECT_FALSE(ui::PackageStamps::parse(damaged));
  }
  EXPECT_FALSE(ui::readPackageStamps("/nonexistent/velmora/Pkg.stamps"));
}

}  // namespace
