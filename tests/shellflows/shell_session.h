// The shell's screens and bridges on one game: the shared game fixture with
// a fixed seed, started on any platform with a host that records its calls.
#pragma once

#include "game_fixture.h"

class ShellSession : public GameFixture {
 protected:
  app::Options options(engine::Platform platform = engine::Platform::Desktop) const {
    return GameFixture::options(platform, "2027-01-01 10:00:00", 7);
  }
  void start(const app::Options& o) { startWith(o, true); }
  void start(engine::Platform platform = engine::Platform::Desktop) { start(options(platform)); }
  // Starts and waits until the main menu stands.
  void startInMenu(engine::Platform platform = engine::Platform::Desktop) {
    start(platform);
    wait(3);
  }
};
