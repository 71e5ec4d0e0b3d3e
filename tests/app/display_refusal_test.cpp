// The window with a display named that no server answers, and no video driver
// chosen: a start-up error naming the display, status 1, not a game running
// with no window on any screen that holds the data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "child_process.h"
#include "desktop/dead_display.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"

namespace {

using testing_support::ChildProcess;

TEST(DisplayRefusal, ADisplayThatIsNotThereStopsTheWindowNamingIt) {
  testing_support::TempDir dir;
  const std::string display = testing_support::deadDisplay();
  ChildProcess child(testing_support::programPath("velmora"),
                     {"--data-dir", (dir.path() / "data").string(), "--no-sound"}, dir.path() / "errors",
                     [&] {
                       unsetenv("SDL_VIDEODRIVER");
                       unsetenv("WAYLAND_DISPLAY");
                       setenv("DISPLAY", display.c_str(), 1);
                       setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
                     });
  ASSERT_TRUE(child.started());
  child.readAll();
  EXPECT_EQ(child.exitCode(), 1);
  const std::string errors = testing_support::readBytes(dir.path() / "errors");
  EXPECT_NE(errors.find("velmora: no display available: cannot connect to the display DISPLAY=" + display),
            std::string::npos)
      << errors;
}

}  // namespace
