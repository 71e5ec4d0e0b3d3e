// Packages read from the items compiled beside their stamps: the items equal
// the whole loader's, and a compiled file that is missing or damaged gives way
// to the JSON files with the same items.
#include "compiled_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/engine.h"
#include "engine/temp_dir.h"
#include "ui/format/package_loader.h"
#include "ui/format/package_stamps.h"
#include "ui/packages.h"

namespace {

const std::filesystem::path kSource(VELMORA_SOURCE_DIR);
const std::filesystem::path kFixture = kSource / "tests/ui/fixture/UITest";

// A copy of a package in <root>/ui/<name>, with its stamps and compiled items in <root>.
struct CheckedCopy {
  CheckedCopy(const std::filesystem::path& source, const std::string& packageName) : name(packageName) {
    // Only the parent folder is made here; the copy below creates the package folder itself and
    // takes the files directly inside the source, not those of subfolders.
    std::filesystem::create_directories(root.path() / "ui");
    std::filesystem::copy(source, dir());
    std::string error;
    // Has to follow the copy, since the stamps describe the copied files. The same call writes the
    // compiled items beside the stamps.
    if (!ui::writePackageStamps(dir(), root.path() / (name + ".stamps"), &error))
      throw std::runtime_error(error);
  }
  std::filesystem::path dir() const { return root.path() / "ui" / name; }
  std::filesystem::path items() const {
    return ui::detail::compiledItemsPath(root.path() / (name + ".stamps"));
  }

  // Every item file made invalid JSON behind the stamps' back: same size, same time.
  void spoilItemFiles() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir())) {
      // package.json stays readable, as the package still needs it; only the item files are
      // replaced.
      if (entry.path().filename() == "package.json") continue;
      // The time is taken before the write, which would change it, and put back afterwards. With
      // size and time as stamped the folder still passes as unchanged, while parsing a file full
      // of '{' would fail.
      const auto time = std::filesystem::last_write_time(entry.path());
      root.write("ui/" + name + "/" + entry.path().filename().string(), std::string(entry.file_size(), '{'));
      std::filesystem::last_write_time(entry.path(), time);
    }
  }

  std::string readItems() const {
    std::ifstream in(items(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testing_support::TempDir root;
  std::string name;
};

// Adds the copy lazily, reads every item and compares each with the whole loader's.
void expectTheWholeLoadersItems(const CheckedCopy& copy, const std::filesystem::path& source) {
  std::string error;
  // Loaded from the source and not from the copy, whose item files may have been spoiled.
  const auto whole = ui::loadPackage(source, &error);
  ASSERT_TRUE(whole) << error;
  engine::Engine engine;
  ui::Packages::removeAll();
  ui::Packages::setAssetsRoot(copy.root.path());
  ui::Packages::setStampsDir(copy.root.path());
  ASSERT_TRUE(ui::Packages::addPackage(copy.name));
  const ui::PackageData* lazy = ui::Packages::package(copy.name);
  ASSERT_NE(lazy, nullptr);
  EXPECT_EQ(lazy->name, whole->name);
  EXPECT_EQ(lazy->id, whole->id);
  ASSERT_EQ(lazy->items.size(), whole->items.size());
  for (std::size_t i = 0; i < whole->items.size(); ++i)
    EXPECT_TRUE(lazy->items[i] == whole->items[i]) << whole->items[i].name;
  // The package registry is shared by the whole process, so the stamps folder is reset for the
  // tests that follow.
  ui::Packages::setStampsDir("");
  ui::Packages::removeAll();
}

TEST(CompiledItems, AFolderAsCheckedIsReadFromThemWithoutItsItemFiles) {
  for (const auto& [source, name] :
       {std::pair{kFixture, "UITest"}, {kSource / "assets/ui/UIVelmora", "UIVelmora"}}) {
    SCOPED_TRACE(name);
    CheckedCopy copy(source, name);
    copy.spoilItemFiles();
    expectTheWholeLoadersItems(copy, source);
  }
}

TEST(CompiledItems, MissingOrDamagedTheyGiveWayToTheItemFiles) {
  // The file: magic (8 bytes), version (4), stamps fingerprint (8), item count (8),
  // then per item its offset, size and checksum (8 each), then the items.
  constexpr std::size_t kCount = 20, kIndex = 28, kSlot = 24;
  // With a size of 4 only the first four bytes of the 64-bit value are copied, which on a
  // little-endian machine hold the version 99.
  const auto put = [](std::string& bytes, std::size_t at, std::uint64_t value, std::size_t size = 8) {
    std::memcpy(bytes.data() + at, &value, size);
  };
  struct Damage {
    const char* label;
    std::function<void(std::string&)> apply;
  };
  // kIndex + kSlot = 52 is the offset field of the second item, and 60 its size field. The huge
  // count also probes the arithmetic: 2^60 slots of 24 bytes exceed 64 bits and wrap to 2^63.
  const std::vector<Damage> damages = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"other magic", [](std::string& b) { b[0] = 'X'; }},
      {"other version", [&](std::string& b) { put(b, 8, 99, 4); }},
      {"other stamps", [](std::string& b) { b[12] ^= 1; }},
      {"fewer items", [&](std::string& b) { put(b, kCount, 1); }},
      {"count beyond the file", [&](std::string& b) { put(b, kCount, std::uint64_t(1) << 60); }},
      {"offset beyond the file", [&](std::string& b) { put(b, kIndex + kSlot, std::uint64_t(1) << 40); }},
      {"offset into the index", [&](std::string& b) { put(b, kIndex + kSlot, 0); }},
      {"size beyond the file", [&](std::string& b) { put(b, kIndex + kSlot + 8, b.size()); }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 1); }},
      {"cut in half", [](std::string& b) { b.resize(b.size() / 2); }},
      {"a byte of the last item changed", [](std::string& b) { b.back() ^= 0x20; }},
      {"a byte of the first item changed",
       [&](std::string& b) {
         // The first slot's offset says where the first item begins; one bit is flipped a few
         // bytes into it, leaving all sizes and offsets valid.
         std::uint64_t first = 0;
         std::memcpy(&first, b.data() + kIndex, 8);
         b[first + 5] ^= 0x01;
       }},
      {"two items swapped in the index", [&](std::string& b) {
         // Offset, size and checksum move together, so both slots still agree with their data. The
         // damage shows only when an item is checked against the place it was read for.
         std::string second = b.substr(kIndex + kSlot, kSlot);
         b.replace(kIndex + kSlot, kSlot, b.substr(kIndex + 2 * kSlot, kSlot));
         b.replace(kIndex + 2 * kSlot, kSlot, second);
       }}};
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.label);
    CheckedCopy copy(kFixture, "UITest");
    std::string bytes = copy.readItems();
    // The cases write to the second and third slots, so the file has to reach beyond 28 + 3 * 24 =
    // 100 bytes.
    ASSERT_GT(bytes.size(), kIndex + 3 * kSlot);
    damage.apply(bytes);
    // The temporary stream closes at the end of this statement, so the damaged bytes are on disk
    // before the package is loaded.
    std::ofstream(copy.items(), std::ios::binary | std::ios::trunc) << bytes;
    // The item files were not spoiled here, so falling back to them has to yield the same items.
    expectTheWholeLoadersItems(copy, kFixture);
  }
  CheckedCopy copy(kFixture, "UITest");
  std::filesystem::remove(copy.items());
  expectTheWholeLoadersItems(copy, kFixture);
}

}  // namespace
