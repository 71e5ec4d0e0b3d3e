// The driver program links no SDL: its screenshots come from the offscreen
// module, loaded on the first one.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "child_process.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"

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
  const std::string png = testing_support::readBytes(shot);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_GT(png.size(), 1000u);
}

}  // namespace
