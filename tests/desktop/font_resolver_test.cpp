// Font lookup through fontconfig on the fonts the setup installs.
#include "desktop/font_resolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace desktop {
namespace {

TEST(FontResolverTest, UninstalledFamilyMapsToAChineseFace) {
  FontResolver resolver;
  const auto face = resolver.textFace("Microsoft YaHei");
  ASSERT_TRUE(face.has_value());
  EXPECT_TRUE(std::filesystem::is_regular_file(face->file)) << face->file;
  EXPECT_NE(face->family.find("WenQuanYi"), std::string::npos) << face->family;
}

TEST(FontResolverTest, EmptyFamilyAndBoldStillFindAChineseFace) {
  FontResolver resolver;
  EXPECT_TRUE(resolver.textFace("").has_value());
  EXPECT_TRUE(resolver.textFace("Nonexistent Sans", true).has_value());
}

TEST(FontResolverTest, FindsTheColourEmojiFont) {
  FontResolver resolver;
  const auto face = resolver.emojiFace();
  ASSERT_TRUE(face.has_value());
  EXPECT_TRUE(std::filesystem::is_regular_file(face->file)) << face->file;
  EXPECT_EQ(face->family, "Noto Color Emoji");
}

}  // namespace
}  // namespace desktop
