/*
 * Shows a message box in this process, or runs a separate program that is given the kind, title
 * and text as arguments. The kind travels as a word, which parseBoxKind() turns back into the
 * value. A BoxProcess has one child at most.
 */
#include "desktop/message_box.h"

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

#include "desktop/display.h"

extern char** environ;

namespace desktop {

const char* boxKindName(BoxKind kind) { return kind == BoxKind::Error ? "error" : "warning"; }

bool parseBoxKind(const std::string& name, BoxKind& kind) {
  for (BoxKind candidate : {BoxKind::Error, BoxKind::Warning}) {
    if (name == boxKindName(candidate)) {
      kind = candidate;
      return true;
    }
  }
  return false;
}

bool showMessageBox(BoxKind kind, const std::string& title, const std::string& text) {
  if (!messageBoxesShowable()) return false;
  const Uint32 flags = kind == BoxKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
  return SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr) == 0;
}

BoxProcess::~BoxProcess() { close(); }

bool BoxProcess::show(BoxKind kind, const std::string& title, const std::string& text) {
  // Ends the previous child first, since pid_ can hold only one. If the spawn then fails, pid_
  // stays unset.
  close();
  std::string program = program_.string();
  std::string kindName = boxKindName(kind);
  std::string titleText = title;
  std::string bodyText = text;
  std::vector<char*> argv{program.data(), kindName.data(), titleText.data(), bodyText.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  pid_ = pid;
  return true;
}

void BoxProcess::close() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Waiting after the signal leaves no zombie, and a wait interrupted by another signal is
  // resumed.
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

}  // namespace desktop
