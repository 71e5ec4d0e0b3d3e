// The game installed with `cmake --install` into a prefix that then moves: its
// programs find their libraries, assets and offscreen module beside
// themselves, and the desktop entry names what was installed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "desktop/dead_display.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"
#include "library_search_paths.h"

namespace {

namespace fs = std::filesystem;

// Level 1 from start-up to its cleared ending, then a picture of the cleared dialog.
constexpr const char* kClearLevelOne =
    "wait 3\ntap **/btnStart\nwait 0.5\ntap **/btnStartChapter1\nwait 0.5\ntap **/glistLevels/[0]\n"
    "wait 2.7\ntap **/Content/n90\nwait 1\ndrag **/BackPack/n90 **/Content/n89\nwait 1\n"
    "show **/Content/n86\ntap **/Content/n86\nwait 3.5\nscreenshot ";

// A PNG's width and height, from its header; zeros when `bytes` is no PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
  // 24 bytes cover the signature (8), the first chunk's length and type (4 + 4) and the width and
  // height (4 + 4), so word(20) never reads past the end.
  if (bytes.size() < 24 || bytes.substr(0, 8) != "\x89PNG\r\n\x1a\n") return {0, 0};
  const auto word = [&bytes](std::size_t at) {
    std::uint32_t value = 0;
    // PNG numbers are big-endian: 00 00 04 70 gives 4 * 256 + 112 = 1136. Without the cast, a byte
    // of 0x80 or more would be sign-extended where char is signed and spoil the higher bits.
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return {word(16), word(20)};
}

// Every test gets an install of its own, so one may edit or delete installed files without
// touching the build or another test.
class InstalledGame : public ::testing::Test {
 protected:
  // Installs the build into a prefix, then moves the prefix elsewhere.
  void SetUp() override {
    const fs::path first = dir_.path() / "first";
    // CMake puts DESTDIR in front of the prefix; one inherited from the caller would send the
    // files elsewhere and leave nothing at `first` to rename.
    const auto install = testing_support::runToEnd(
        VELMORA_CMAKE_COMMAND, {"--install", VELMORA_BUILD_DIR, "--prefix", first.string(), "--strip"},
        dir_.path(), {"DESTDIR="});
    // A fatal failure in SetUp keeps the test body from running on a half-made prefix.
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    // The rename needs the parent folder to exist; it supplies the last component, "prefix",
    // itself.
    fs::create_directories(dir_.path() / "moved");
    fs::rename(first, prefix_);
  }

  std::string program(const char* name) const { return (prefix_ / "bin" / name).string(); }
  fs::path data() const { return prefix_ / "share" / "velmora"; }
  // The installed driver on `script`, on a fresh data folder.
  testing_support::ProgramRun drive(const std::string& script) const {
    const auto file = dir_.write("script", script);
    // The script lies beside the data folder, not in it, so it survives this wipe.
    fs::remove_all(dir_.path() / "data");
    return testing_support::runToEnd(program("velmora-drive"),
                                     {"--data-dir", (dir_.path() / "data").string(), "--platform", "android",
                                      "--start", "2027-01-01 10:00:00", file.string()},
                                     dir_.path());
  }

  // Must stay declared before prefix_, whose initializer uses it.
  testing_support::TempDir dir_;
  fs::path prefix_ = dir_.path() / "moved" / "prefix";
};

TEST_F(InstalledGame, TheMovedDriverPlaysALevelWithTheFilesOfItsPrefix) {
  // The assets read are the prefix's: its settings name another channel.
  const fs::path settings = data() / "assets" / "settings.json";
  std::string text = testing_support::readBytes(settings);
  // 11 is the length of "simulator" with its two quotes. If the settings no longer hold that text,
  // find gives npos and replace throws, which fails the test here.
  text.replace(text.find("\"simulator\""), 11, "\"moved\"");
  testing_support::writeBytes(settings, text);

  const std::string shot = (dir_.path() / "cleared.png").string();
  // kClearLevelOne ends in an open "screenshot " command, which the path and newline complete.
  const auto run = drive(kClearLevelOne + shot + "\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  // Only the edited copy says "moved", so this line shows that the prefix's settings were read and
  // not the checkout's.
  EXPECT_NE(run.out.find(" analytics: start 498e… moved\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" analytics: level-finish 1\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" driver: screenshot " + shot + "\n"), std::string::npos) << run.out;
  EXPECT_EQ(pngSize(testing_support::readBytes(shot)), std::make_pair(1136u, 640u));
}

TEST_F(InstalledGame, TheMovedDriverTakesItsModuleFromItsPrefix) {
  fs::path module;
  // Searched for by name, as the library folder's name is not assumed; removed only after the
  // loop, so the tree does not change under the iterator.
  for (const auto& entry : fs::recursive_directory_iterator(prefix_))
    if (entry.path().filename() == "libvelmora_offscreen.so") module = entry.path();
  ASSERT_FALSE(module.empty());
  fs::remove(module);
  const auto run = drive("wait 3\nscreenshot " + (dir_.path() / "title.png").string() + "\n");
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  // The build tree may still hold a module of the same name; an error naming the removed path
  // shows that the driver looked in its own prefix and did not fall back to another copy.
  EXPECT_NE(run.out.find(" driver: error: screenshot failed: cannot load " + module.string() + ": "),
            std::string::npos)
      << run.out;
}

TEST_F(InstalledGame, TheMovedWindowStartsAndRefusesADisplayThatIsNotThere) {
  const std::string display = testing_support::deadDisplay();
  // The emptied variables and the private runtime folder keep the desktop session that runs the
  // tests from offering a working display in place of the dead one.
  const auto run = testing_support::runToEnd(
      program("velmora"), {"--data-dir", (dir_.path() / "data").string(), "--no-sound"}, dir_.path(),
      {"SDL_VIDEODRIVER=", "WAYLAND_DISPLAY=", "DISPLAY=" + display, "XDG_RUNTIME_DIR=" + dir_.path().string()});
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.err.find("velmora: no display available: cannot connect to the display DISPLAY=" + display),
            std::string::npos)
      << run.err;
}

TEST_F(InstalledGame, ItsProgramsAndLibrariesSearchOnlyTheirPrefix) {
  std::size_t binaries = 0;
  for (const auto& entry : fs::recursive_directory_iterator(prefix_)) {
    // Folders and files that are not 64-bit ELF give nullopt and are skipped; a binary that names
    // no search path gives an empty list and still counts.
    const auto paths = entry.is_regular_file() ? testing_support::librarySearchPaths(entry.path()) : std::nullopt;
    if (!paths) continue;
    ++binaries;
    for (const std::string& path : *paths)
      EXPECT_TRUE(testing_support::relativeToItself(path)) << entry.path() << " searches \"" << path << "\"";
  }
  // Without a lower bound, the loop would also pass on a prefix in which it recognised no binary.
  EXPECT_GE(binaries, 7u);  // four programs, the core and desktop libraries and the module
}

TEST_F(InstalledGame, TheDesktopEntryNamesTheInstalledProgramAndIcon) {
  const std::string entry = testing_support::readBytes(prefix_ / "share/applications/velmora.desktop");
  // The newlines on both sides match the whole line, so "Exec=velmora-box" or a fixed path would
  // not pass.
  EXPECT_NE(entry.find("\nExec=velmora\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=velmora\n"), std::string::npos) << entry;
  for (const char* name : {"velmora", "velmora-gl-probe", "velmora-box"}) {  // the window and its helpers
    EXPECT_TRUE(fs::is_regular_file(program(name))) << name;
  }
  const std::string icon = testing_support::readBytes(prefix_ / "share/icons/hicolor/256x256/apps/velmora.png");
  // The picture's real size must agree with the 256x256 theme folder it is installed in.
  EXPECT_EQ(pngSize(icon), std::make_pair(256u, 256u));
}

}  // namespace
