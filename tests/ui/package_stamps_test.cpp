// Stamps of a package folder: what counts as a change, and the stamps file's text.
#include "ui/format/package_stamps.h"

#include <gtest/gtest.h>

#include "engine/temp_dir.h"

namespace {

// A file added, removed or renamed shows in the folder's time; an item file
// changed in place shows when that file is looked at.
TEST(PackageStamps, AnyChangeShowsInTheFolderOrInItsFile) {
  testing_support::TempDir dir;
  dir.write("package.json", "{}");
  dir.write("A.json", "{\"id\": \"a\"}");
  dir.write("notes.txt", "not part of the package");
  // Times move back before the stamps are taken, so a later write leaves a clearly newer time even
  // where the file system keeps coarse times.
  testing_support::setTimesBack(dir.path(), std::chrono::seconds(10));
  const ui::PackageStamps before = ui::PackageStamps::of(dir.path());
  // Only package.json and A.json are stamped; notes.txt is in the folder but gets no entry.
  ASSERT_EQ(before.files.size(), 2u);
  EXPECT_TRUE(before.sameFolderAs(dir.path()));
  EXPECT_TRUE(before.sameFileIn(dir.path(), "A.json"));
  EXPECT_FALSE(before.sameFileIn(dir.path(), "notes.txt")) << "not stamped";

  struct Change {
    const char* label;
    void (*make)(const testing_support::TempDir&);
    bool folderShows;  // else only A.json does
  };
  // Rewriting A.json in place leaves the folder's time alone, yet rewriting package.json the same
  // way must show in the folder check. So sameFolderAs has to look at package.json too, not just
  // at the folder's time.
  const Change changes[] = {
      {"A of another size", [](const auto& d) { d.write("A.json", "{\"id\": \"ab\"}"); }, false},
      {"A of another time",
       [](const auto& d) {
         const auto file = d.path() / "A.json";
         // The content stays the same, so time alone has to give the change away.
         std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
       },
       false},
      {"package.json of another size", [](const auto& d) { d.write("package.json", "{ }"); }, true},
      {"new file", [](const auto& d) { d.write("B.json", "{}"); }, true},
      {"file gone", [](const auto& d) { std::filesystem::remove(d.path() / "A.json"); }, true},
      {"file renamed",
       [](const auto& d) { std::filesystem::rename(d.path() / "A.json", d.path() / "B.json"); }, true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.label);
    // Each change gets a fresh copy, so changes don't add up and one set of stamps serves every
    // case.
    testing_support::TempDir copy;
    std::filesystem::copy(dir.path(), copy.path(), std::filesystem::copy_options::recursive);
    for (const char* name : {"package.json", "A.json"}) {
      std::filesystem::last_write_time(copy.path() / name, std::filesystem::last_write_time(dir.path() / name));
    }
    ASSERT_FALSE(before.sameFolderAs(copy.path())) << "a copy is another folder";
    // The folder's time goes last, because copying entries into it moved that time forward. From
    // here the copy differs from the stamped folder in nothing the stamps record.
    std::filesystem::last_write_time(copy.path(), std::filesystem::last_write_time(dir.path()));
    ASSERT_TRUE(before.sameFolderAs(copy.path())) << "a copy with the same times matches";
    ASSERT_TRUE(before.sameFileIn(copy.path(), "A.json"));
    change.make(copy);
    EXPECT_EQ(before.sameFolderAs(copy.path()), !change.folderShows);
    // A.json is only asked about when the folder check stays true; in the other cases it may be
    // untouched or gone.
    if (!change.folderShows) {
      EXPECT_FALSE(before.sameFileIn(copy.path(), "A.json"));
    }
  }
}

TEST(PackageStamps, TextReadsBackAndDamagedTextIsRefused) {
  ui::PackageStamps stamps;
  stamps.packageName = "Pkg";
  stamps.packageId = "pkg1";
  stamps.items = {"Zed", "A"};  // package order, not file order
  // Too large for a double to hold exactly, so a reader that went through floating point would
  // lose the last digits.
  stamps.folderModified = 1700000000987654321;
  // Covers a negative time and an empty item id, which package.json has because it is no item.
  stamps.files["package.json"] = {12, -4638845865765141674, ""};
  stamps.files["A.json"] = {1091, 1700000000123456789, "xbyyzz"};
  stamps.files["Zed.json"] = {7, 1, "zed1"};
  const std::string text = stamps.text();
  const auto back = ui::PackageStamps::parse(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->files, stamps.files);
  EXPECT_EQ(back->folderModified, stamps.folderModified);
  EXPECT_EQ(back->files.at("A.json").itemId, "xbyyzz");
  EXPECT_EQ(back->packageName, "Pkg");
  EXPECT_EQ(back->packageId, "pkg1");
  EXPECT_EQ(back->items, stamps.items);

  // Cutting here leaves the text without its package.json entry.
  const std::size_t body = text.find("package.json");
  // Tab, 19 digits and newline. Skipping 20 characters below removes the tab and the number but
  // keeps the newline, so the line stays and only its last field is gone.
  const std::size_t folderTime = text.find("\t1700000000987654321\n");
  ASSERT_NE(folderTime, std::string::npos) << text;
  // In order: empty text, a first line alone, no package.json entry, the last character cut, no
  // folder time, a blank line for the entries, too few fields, a size that is no number, A.json
  // twice, and a name without .json.
  for (const std::string& damaged :
       {std::string(), std::string("stamps\n"), text.substr(0, body), text.substr(0, text.size() - 1),
        text.substr(0, folderTime) + text.substr(folderTime + 20), text.substr(0, body) + "\n",
        text + "B.json\t1\n", text + "B.json\tx\t1\tb\n", text + "A.json\t1\t1\ta\n",
        text + "B\t1\t1\tb\n"}) {
    SCOPED_TRACE(damaged);
    EXPECT_FALSE(ui::PackageStamps::parse(damaged));
  }
  // A file that can't be read gives an empty result, not an exception.
  EXPECT_FALSE(ui::readPackageStamps("/nonexistent/velmora/Pkg.stamps"));
}

}  // namespace
