// Message boxes: shown only where a display can show them, and shown by a
// process of their own that returns at once and closes with its owner.
#include "desktop/message_box.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "desktop/display.h"
#include "engine/scoped_env.h"
#include "engine/store_files.h"
#include "engine/temp_dir.h"

namespace desktop {
namespace {

using testing_support::ScopedEnv;

TEST(MessageBox, ShownOnlyWhereADisplayCanShowIt) {
  const struct {
    std::optional<std::string> driver, display, wayland;
    bool showable;
  } cases[] = {
      {std::nullopt, ":1", std::nullopt, true},           // an X display
      {std::nullopt, std::nullopt, "wayland-0", true},    // a Wayland one
      {"x11", ":1", std::nullopt, true},                  // the driver of a display
      {std::nullopt, std::nullopt, std::nullopt, false},  // no display
      {"dummy", ":1", std::nullopt, false},               // a driver that shows nothing
      {"offscreen", ":1", "wayland-0", false},            // nor does this one
  };
  for (const auto& c : cases) {
    ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
    ScopedEnv display("DISPLAY", c.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
    EXPECT_EQ(messageBoxesShowable(), c.showable) << c.driver.value_or("no driver");
  }
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  EXPECT_FALSE(showMessageBox(BoxKind::Error, "Velmora", "not shown, so not waited for"));
}

// Waits up to five seconds for `file` to exist.
bool appears(const std::filesystem::path& file) {
  for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return std::filesystem::exists(file);
}

TEST(MessageBox, AProcessShowsTheBoxWhileTheCallerGoesOnAndItClosesWithItsOwner) {
  testing_support::TempDir dir;
  // A box that stays open: it writes what it was asked to show, then waits.
  const auto program = dir.write("box", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.shown.$$\"\nexec sleep 60\n");
  chmod(program.c_str(), 0755);
  pid_t first = -1;
  {
    BoxProcess box(program);
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(box.show(BoxKind::Warning, "Velmora", "Your progress cannot be saved"));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    first = box.pid();
    const auto shown = program.string() + ".shown." + std::to_string(first);
    ASSERT_TRUE(appears(shown));
    EXPECT_EQ(testing_support::readBytes(shown), "warning|Velmora|Your progress cannot be saved|");

    // Another box replaces the first.
    ASSERT_TRUE(box.show(BoxKind::Error, "Velmora", "again"));
    EXPECT_NE(kill(first, 0), 0) << "the first box is closed";
    first = box.pid();
    ASSERT_TRUE(appears(program.string() + ".shown." + std::to_string(first)));
    EXPECT_EQ(kill(first, 0), 0) << "the second box is open";
  }
  EXPECT_NE(kill(first, 0), 0) << "the box closed with its owner";

  BoxProcess missing(dir.path() / "no-such-program");
  EXPECT_FALSE(missing.show(BoxKind::Warning, "Velmora", "nobody shows this"));
  EXPECT_EQ(missing.pid(), -1);
}

}  // namespace
}  // namespace desktop
