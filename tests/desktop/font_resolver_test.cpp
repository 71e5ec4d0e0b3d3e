// Font lookup through fontconfig on the fonts the setup installs.
#include "desktop/font_resolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scoped_env.h"
#include "engine/temp_dir.h"

namespace desktop {
namespace {

// Checks which installed faces the resolver picks for text and for emoji, and what missingFonts
// reports when fontconfig sees only some font folders. The first tests rely on the machine's own
// fonts; the last takes the folders from those results and builds a narrower configuration for
// each case.
TEST(FontResolverTest, UninstalledFamilyMapsToAChineseFace) {
  FontResolver resolver;
  const auto face = resolver.textFace("Microsoft YaHei");
  ASSERT_TRUE(face.has_value());
  EXPECT_TRUE(std::filesystem::is_regular_file(face->file)) << face->file;
  EXPECT_NE(face->family.find("WenQuanYi"), std::string::npos) << face->family;
}

// Only the presence of a face is checked here, not its family or weight.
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

// A fontconfig configuration that knows only the font folders given.
std::string configWith(const std::vector<std::filesystem::path>& folders) {
  // With no folders the configuration lists no directory, so fontconfig finds no font.
  std::string config = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  for (const auto& folder : folders) config += "  <dir>" + folder.string() + "</dir>\n";
  return config + "</fontconfig>\n";
}

TEST(FontResolverTest, MissingFontsNameTheFamiliesAndPackagesThatAreLacking) {
  std::filesystem::path chineseFolder;
  std::filesystem::path emojiFolder;
  {
    // The folders are looked up under the normal configuration, before any case replaces it.
    FontResolver installed;
    EXPECT_EQ(missingFonts(installed), "");
    chineseFolder = std::filesystem::path(installed.textFace("")->file).parent_path();
    emojiFolder = std::filesystem::path(installed.emojiFace()->file).parent_path();
  }
  // In a shared folder, listing one font would bring in the other, and the one-font cases would
  // lack nothing.
  ASSERT_NE(chineseFolder, emojiFolder) << "the cases below need the two fonts in different folders";
  const std::string chinese = "\"WenQuanYi Micro Hei\"";
  const std::string emoji = "\"Noto Color Emoji\"";
  struct Case {
    std::vector<std::filesystem::path> folders;
    std::vector<std::string> named;
    std::vector<std::string> notNamed;
  };
  // With chineseFolder alone, for example, the message must name the emoji family and its package
  // and mention neither Chinese name.
  const Case cases[] = {
      {{}, {chinese, emoji, "fonts-wqy-microhei", "fonts-noto-color-emoji"}, {}},
      {{chineseFolder}, {emoji, "fonts-noto-color-emoji"}, {chinese, "fonts-wqy-microhei"}},
      {{emojiFolder}, {chinese, "fonts-wqy-microhei"}, {emoji, "fonts-noto-color-emoji"}},
  };
  testing_support::TempDir dir;
  for (const Case& c : cases) {
    // Set before the resolver is constructed so that its lookups use this case's configuration;
    // declared first, it also outlives the resolver.
    testing_support::ScopedEnv config("FONTCONFIG_FILE", dir.write("fonts.conf", configWith(c.folders)).string());
    FontResolver resolver;
    const std::string message = missingFonts(resolver);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(message.rfind("fonts missing: ", 0), 0u) << message;
    for (const std::string& fragment : c.named) EXPECT_NE(message.find(fragment), std::string::npos) << message;
    for (const std::string& fragment : c.notNamed) EXPECT_EQ(message.find(fragment), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace desktop
