// The main of every test program: the tests run in the time zone they were
// written for (UTC+8), however the program is started, and so do the game's
// programs that they start as child processes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  setenv("TZ", "CST-8", 1);
  tzset();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
