// velmora-box KIND TITLE TEXT: one message box (KIND "error" or "warning"),
// for the game window to show while its frames go on. It ends with the
// process that started it, and so does the box.
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "desktop/message_box.h"

namespace {

// Ends the calling process with its parent (the thread that started it).
void endWithParent() {
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(1);  // the parent went before the call
}

}  // namespace

int main(int argc, char** argv) {
  desktop::BoxKind kind = desktop::BoxKind::Error;
  if (argc != 4 || !desktop::parseBoxKind(argv[1], kind)) {
    std::fputs("usage: velmora-box error|warning TITLE TEXT\n", stderr);
    return 2;
  }
  endWithParent();
  // SDL draws the box in a child process of its own.
  pthread_atfork(nullptr, nullptr, endWithParent);
  return desktop::showMessageBox(kind, argv[2], argv[3]) ? 0 : 1;
}
