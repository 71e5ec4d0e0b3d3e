// The main of every test program: the tests run in the time zone they were
// written for (UTC+8), however the program is started, and so do the game's
// programs that they start as child processes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

// Under the leak checker: what the system's message bus library keeps for the
// process's life once SDL's video start-up has touched it is not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  setenv("TZ", "CST-8", 1);
  tzset();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
