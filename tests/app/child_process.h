// One of the game's programs run as a child process, as a player's machine
// runs it: its standard output read while it runs, its error output kept in a
// file, and a SIGKILL at any moment.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class ChildProcess {
 public:
  // Starts `program` with `args`; `inChild` runs in the child just before it
  // becomes the program (to set a limit, say). Error output goes to the file
  // `errors`, or with standard output when it is empty.
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& errors = {}, const std::function<void()>& inChild = nullptr) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(fds[1], STDOUT_FILENO);
      dup2(errors.empty() ? fds[1] : open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
      if (inChild) inChild();
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~ChildProcess() {
    if (pid_ > 0 && !finished_) {
      kill();
      wait();
    }
    if (out_ >= 0) close(out_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0 && out_ >= 0; }

  // Reads standard output until it holds `fragment` (true) or ends (false).
  bool readUntil(const std::string& fragment, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (output_.find(fragment) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) return false;
    }
    return true;
  }
  // Reads standard output to its end.
  const std::string& readAll() {
    while (readSome(60000)) {
    }
    return output_;
  }
  const std::string& output() const { return output_; }

  void kill() const { ::kill(pid_, SIGKILL); }
  // Waits for the end; the status as waitpid gives it.
  int wait() {
    if (!finished_) {
      waitpid(pid_, &status_, 0);
      finished_ = true;
    }
    return status_;
  }
  bool killed() { return WIFSIGNALED(wait()) && WTERMSIG(status_) == SIGKILL; }
  // The exit status, or -1 when the child did not exit by itself.
  int exitCode() { return WIFEXITED(wait()) ? WEXITSTATUS(status_) : -1; }

 private:
  bool readSome(int timeoutMs) {
    pollfd ready{out_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return false;
    char buffer[65536];
    const ssize_t count = read(out_, buffer, sizeof buffer);
    if (count <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
  int status_ = 0;
  bool finished_ = false;
};

// The path of a built program of the game.
inline std::string programPath(const char* name) { return std::string(VELMORA_PROGRAM_DIR) + "/" + name; }

}  // namespace testing_support
