/*
 * Runs a helper program in the background and takes the first line it prints as its answer. The
 * constructor starts the child and a thread that reads its output to the end; answer() can then be
 * polled from an event loop, which the thread wakes when it is done. No value means still running,
 * while an empty string also stands for a failed start.
 */
#include "desktop/renderer_probe.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace desktop {
namespace {

// Everything `fd` gives until its end; then the SDL event loop is woken.
std::string readAll(int fd) {
  std::string text;
  char buffer[256];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) != 0) {
    if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) break;
  }
  close(fd);
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  }
  return text;
}

}  // namespace

RendererProbe::RendererProbe(const std::filesystem::path& program) {
  int output[2];
  // Close-on-exec keeps both pipe ends out of other children; the dup2 copy on standard output
  // stays open in the helper.
  if (pipe2(output, O_CLOEXEC) != 0) {
    answer_ = "";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // A group of its own, so that ending it ends whatever it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const std::string path = program.string();
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  const int failed = posix_spawn(&child_, path.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The reader would never see the end of the output while this process held a write end.
  close(output[1]);
  if (failed != 0) {
    child_ = -1;
    close(output[0]);
    answer_ = "";
    return;
  }
  reply_ = std::async(std::launch::async, readAll, output[0]);
}

RendererProbe::~RendererProbe() {
  // The negative id signals the whole group. That also closes the write ends held there, which
  // lets the reader finish before it is waited for.
  if (child_ > 0) kill(-child_, SIGKILL);
  reap();
  if (reply_.valid()) reply_.wait();
}

void RendererProbe::reap() {
  if (child_ <= 0) return;
  while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
}

std::optional<std::string> RendererProbe::answer() {
  if (!answer_ && reply_.valid() && reply_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    std::string text = reply_.get();
    // Without a newline, find() gives npos and the whole text is kept.
    answer_ = text.substr(0, text.find('\n'));
    reap();
  }
  return answer_;
}

}  // namespace desktop
