// Where a program finds the game's files: beside it in an installed prefix,
// else in the build tree it was built in, with the checkout's assets.
#include "app/game_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Checks the paths that app::gameFilesOf derives from nothing but a program folder, for an
// installed prefix, the build tree and a checkout that has moved. The prefix here holds only bin
// and share/velmora, so finding the data folder is enough for the paths to come back, without the
// files in them. The library folder's own name is left open: the module must lie under the prefix,
// end in velmora/libvelmora_offscreen.so and contain no leftover "..".
TEST(GameFiles, AProgramBesideTheInstalledDataTakesThePrefixsFiles) {
  testing_support::TempDir prefix;
  fs::create_directories(prefix.path() / "bin");
  fs::create_directories(prefix.path() / "share" / "velmora");
  const app::GameFiles files = app::gameFilesOf(prefix.path() / "bin");
  EXPECT_EQ(files.programDir, prefix.path() / "bin");
  EXPECT_EQ(files.assets, prefix.path() / "share" / "velmora" / "assets");
  EXPECT_EQ(files.packageStamps, prefix.path() / "share" / "velmora" / "package_stamps");
  EXPECT_EQ(files.offscreenModule.filename(), "libvelmora_offscreen.so");
  EXPECT_EQ(files.offscreenModule.parent_path().filename(), "velmora");
  EXPECT_TRUE(files.offscreenModule.string().starts_with(prefix.path().string() + "/"));
  EXPECT_EQ(files.offscreenModule, files.offscreenModule.lexically_normal());
}

TEST(GameFiles, AProgramOfTheBuildTreeTakesTheBuildsFilesAndTheCheckoutsAssets) {
  for (const char* programs : {VELMORA_PROGRAM_DIR, VELMORA_BUILD_DIR "/tests"}) {
    SCOPED_TRACE(programs);
    const app::GameFiles files = app::gameFilesOf(programs);
    // fs::equivalent compares what is on disk, not the spelling, so the assets, the stamps and the
    // built module must exist for this test to pass.
    EXPECT_TRUE(fs::equivalent(files.assets, fs::path(VELMORA_SOURCE_DIR) / "assets"));
    EXPECT_TRUE(fs::equivalent(files.packageStamps, fs::path(VELMORA_BUILD_DIR) / "package_stamps"));
    EXPECT_TRUE(fs::equivalent(files.offscreenModule,
                               fs::path(VELMORA_BUILD_DIR) / "lib" / "velmora" / "libvelmora_offscreen.so"));
  }
}

TEST(GameFiles, AMovedCheckoutFindsItsOwnAssetsAndBuild) {
  testing_support::TempDir moved;
  // Keeps the program folder's place within the checkout: <source>/build/bin would become
  // <moved>/build/bin. Nothing is created there, so the paths below are compared as text.
  const fs::path programs = moved.path() / fs::relative(VELMORA_PROGRAM_DIR, VELMORA_SOURCE_DIR);
  const app::GameFiles files = app::gameFilesOf(programs);
  EXPECT_EQ(files.assets, moved.path() / "assets");
  EXPECT_EQ(files.packageStamps, (programs / ".." / "package_stamps").lexically_normal());
  EXPECT_EQ(files.offscreenModule,
            (programs / ".." / "lib" / "velmora" / "libvelmora_offscreen.so").lexically_normal());
}

}  // namespace
