// Items in their compiled form: every item of the packages reads back equal,
// and bytes that are not exactly one sound item are refused.
#include "item_archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "ui/format/package_loader.h"

namespace {

// Sends items through encodeItem and decodeItem and checks that they come back equal, then damages
// the bytes and checks that decodeItem gives nothing. loadWhole supplies the items and throws the
// loader's message on failure, so a package that cannot be read fails the test instead of leaving
// nothing to check. Damage is done in three ways: cutting, adding a byte and overwriting a field.
ui::PackageData loadWhole(const std::filesystem::path& dir) {
  std::string error;
  auto package = ui::loadPackage(dir, &error);
  if (!package) throw std::runtime_error(error);
  return std::move(*package);
}

const std::filesystem::path kSource(VELMORA_SOURCE_DIR);

TEST(ItemArchive, EveryItemOfThePackagesReadsBackEqual) {
  for (const auto& dir : {kSource / "tests/ui/fixture/UITest", kSource / "assets/ui/UIVelmora"}) {
    const ui::PackageData package = loadWhole(dir);
    ASSERT_FALSE(package.items.empty());
    for (const ui::ItemData& item : package.items) {
      const auto back = ui::detail::decodeItem(ui::detail::encodeItem(item));
      ASSERT_TRUE(back) << item.name;
      EXPECT_TRUE(*back == item) << package.name << " " << item.name;
    }
  }
}

TEST(ItemArchive, BytesCutShortOrTooManyAreRefused) {
  for (const ui::ItemData& item : loadWhole(kSource / "tests/ui/fixture/UITest").items) {
    SCOPED_TRACE(item.name);
    const std::string bytes = ui::detail::encodeItem(item);
    for (std::size_t size = 0; size < bytes.size(); ++size)
      ASSERT_FALSE(ui::detail::decodeItem(std::string_view(bytes).substr(0, size))) << size << " bytes";
    EXPECT_FALSE(ui::detail::decodeItem(bytes + '\0'));
  }
}

TEST(ItemArchive, ValuesOutOfRangeAreRefused) {
  // An empty item starts with the lengths of its id and name, its kind, then `exported`.
  const std::string empty = ui::detail::encodeItem(ui::ItemData{});
  // The undamaged bytes must decode, or the refusals below would prove nothing.
  ASSERT_TRUE(ui::detail::decodeItem(empty));
  // One overwrite: the first `size` bytes of `value` replace those at offset `at`. The two 4-byte
  // lengths take 0 to 7, so the kind is at 8 and the flag at 12. For the flag, the first byte of 2
  // is 2 on a little-endian machine.
  struct Damage {
    const char* label;
    std::size_t at;
    std::int32_t value;
    std::size_t size;
  };
  const Damage damages[] = {
      {"kind beyond the last", 8, static_cast<std::int32_t>(ui::ItemKind::Image) + 1, 4},
      {"negative kind", 8, -1, 4},
      {"flag neither 0 nor 1", 12, 2, 1},
      {"length beyond the bytes", 0, 1 << 20, 4},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.label);
    std::string bytes = empty;
    std::memcpy(bytes.data() + damage.at, &damage.value, damage.size);
    EXPECT_FALSE(ui::detail::decodeItem(bytes));
  }
}

}  // namespace
