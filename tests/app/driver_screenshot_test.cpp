// The driver program links no SDL: its screenshots come from the offscreen
// module, loaded on the first one. A screenshot is written whole to a regular
// file, or it fails.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "app/game_session.h"
#include "app/selector.h"
#include "child_process.h"
#include "desktop/offscreen.h"
#include "desktop/pixels.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"
#include "ui/root.h"

namespace {

// What the dynamic loader maps for `program` before it runs.
std::string linkedLibraries(const std::string& program) {
  std::unique_ptr<FILE, int (*)(FILE*)> ldd(popen(("ldd " + program).c_str(), "r"), pclose);
  std::string text;
  char buffer[4096];
  while (ldd && fgets(buffer, sizeof buffer, ldd.get()) != nullptr) text += buffer;
  return text;
}

TEST(DriverScreenshot, TheDriverLinksNoSdlNorWhatSdlBringsIn) {
  const std::string libraries = linkedLibraries(testing_support::programPath("velmora-drive"));
  ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  for (const char* library :
       {"libSDL2", "libfontconfig", "libfreetype", "libunibreak", "libpulse", "libX11"}) {
    EXPECT_EQ(libraries.find(library), std::string::npos) << library << " in\n" << libraries;
  }
}

// The title screen at 3 s, as the same run in this process draws it with the desktop
// renderer, its start button included.
TEST(DriverScreenshot, TheDriverWritesAPngThroughTheModule) {
  testing_support::TempDir dir;
  const std::string shot = (dir.path() / "shots" / "title.png").string();
  const auto script = dir.write("script", "wait 3\nscreenshot " + shot + "\n");
  const auto run = testing_support::runToEnd(
      testing_support::programPath("velmora-drive"),
      {"--data-dir", (dir.path() / "data").string(), "--start", "2027-01-01 10:00:00", script.string()},
      dir.path());
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("3.000 driver: screenshot " + shot + "\n"), std::string::npos) << run.out;
  EXPECT_EQ(testing_support::readBytes(shot).substr(0, 8), "\x89PNG\r\n\x1a\n");
  const auto picture = desktop::testing::readPicture(shot);
  ASSERT_TRUE(picture);
  ASSERT_EQ(std::make_pair(picture->w, picture->h), std::make_pair(1136, 640));

  app::Options options;
  options.dataDir = dir.path() / "here";
  options.assetsDir = VELMORA_SOURCE_DIR "/assets";
  options.start = "2027-01-01 10:00:00";
  app::GameSession session(options, true);
  session.start();
  session.engine().advance(3);
  desktop::OffscreenRenderer renderer;
  const auto draw = [&] { return renderer.render(ui::Root::instance(), 1136, 640); };
  const auto here = draw();
  ASSERT_TRUE(here);
  EXPECT_EQ(desktop::testing::changedShare(picture.get(), here.get(), {0, 0, 1136, 640}, 2), 0.0);
  const auto button = app::findBySelector(ui::Root::instance(), "**/btnStart");
  ASSERT_NE(button, nullptr);
  EXPECT_GT(desktop::testing::shownShare(picture.get(), *button, draw), 0.02) << "no start button";
}

struct BriefRun {
  int status = -1;  // -1: still running after ten seconds, then killed
  std::string out;
};

// The driver on a script that takes a screenshot to `shot` once the title shows.
BriefRun screenshotRun(const testing_support::TempDir& dir, const std::string& shot,
                       const std::function<void()>& inChild = nullptr) {
  const auto script = dir.write("script", "wait 3\nscreenshot " + shot + "\n");
  testing_support::ChildProcess child(
      testing_support::programPath("velmora-drive"),
      {"--data-dir", (dir.path() / "data").string(), "--start", "2027-01-01 10:00:00", script.string()}, {},
      inChild);
  for (int i = 0; i < 1000 && child.running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  BriefRun run;
  if (child.running()) {
    child.kill();
  } else {
    run.status = child.exitCode();
  }
  run.out = child.readAll();
  return run;
}

struct NonRegularTarget {
  const char* name;
  std::function<std::string(const testing_support::TempDir&)> make;  // the target's path
};

void PrintTo(const NonRegularTarget& t, std::ostream* os) { *os << t.name; }

class NonRegularScreenshotTarget : public ::testing::TestWithParam<NonRegularTarget> {};

TEST_P(NonRegularScreenshotTarget, FailsAtOnceAndIsLeftAsItWas) {
  testing_support::TempDir dir;
  const std::string target = GetParam().make(dir);
  struct stat before {};
  ASSERT_EQ(stat(target.c_str(), &before), 0);
  const BriefRun run = screenshotRun(dir, target);
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("3.000 driver: error: screenshot failed: cannot write " + target +
                         ": not a regular file\n"),
            std::string::npos)
      << run.out;
  struct stat after {};
  ASSERT_EQ(stat(target.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
}

const NonRegularTarget kNonRegularTargets[] = {
    {"Fifo",
     [](const testing_support::TempDir& dir) {
       const std::string fifo = (dir.path() / "shot.png").string();
       mkfifo(fifo.c_str(), 0600);
       return fifo;
     }},
    {"Device", [](const testing_support::TempDir&) { return std::string("/dev/full"); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, NonRegularScreenshotTarget, ::testing::ValuesIn(kNonRegularTargets),
                         [](const auto& info) { return std::string(info.param.name); });

// A disk that takes only the first 4 KiB of a file: the cut screenshot is a
// failure, and no part of it stays.
TEST(DriverScreenshot, AShortWriteFailsAndLeavesNoFile) {
  testing_support::TempDir dir;
  const std::string shot = (dir.path() / "title.png").string();
  const BriefRun run = screenshotRun(dir, shot, [] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit small{4096, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &small);
  });
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(
      run.out.find("3.000 driver: error: screenshot failed: cannot write " + shot + ": File too large\n"),
      std::string::npos)
      << run.out;
  EXPECT_FALSE(std::filesystem::exists(shot));
}

}  // namespace
