// One of the game's programs run as a child process, as a player's machine
// runs it: its standard output read while it runs (with the time each piece
// arrived), its error output kept in a file, its standard input a pipe held
// open (a script read from /dev/stdin waits for ever), and a SIGKILL at any
// moment.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class ChildProcess {
 public:
  // When the output had reached a size, in seconds from the start of the child.
  struct Arrival {
    std::size_t size;
    double seconds;
  };

  // Starts `program` with `args`; `inChild` runs in the child just before it
  // becomes the program (to set a limit or the environment, say). Error output
  // goes to the file `errors`, or with standard output when it is empty.
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& errors = {}, const std::function<void()>& inChild = nullptr) {
    int fds[2];
    int input[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    if (pipe2(input, O_CLOEXEC) != 0) {
      close(fds[0]);
      close(fds[1]);
      return;
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    start_ = std::chrono::steady_clock::now();
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(input[0], STDIN_FILENO);
      dup2(fds[1], STDOUT_FILENO);
      dup2(errors.empty() ? fds[1] : open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
      if (inChild) inChild();
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(fds[1]);
    close(input[0]);
    out_ = fds[0];
    in_ = input[1];
  }
  ~ChildProcess() {
    if (pid_ > 0 && !finished_) {
      kill();
      wait();
    }
    if (out_ >= 0) close(out_);
    if (in_ >= 0) close(in_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0 && out_ >= 0; }

  // Reads standard output until it holds `fragment` (true) or ends (false).
  bool readUntil(const std::string& fragment) {
    return readWhile([&] { return output_.find(fragment) == std::string::npos; });
  }
  // Reads standard output until it holds `bytes` bytes (true) or ends (false).
  bool readUntilSize(std::size_t bytes) {
    return readWhile([&] { return output_.size() < bytes; });
  }
  // Reads standard output to its end.
  const std::string& readAll() {
    readWhile([] { return true; });
    return output_;
  }
  const std::string& output() const { return output_; }
  const std::vector<Arrival>& arrivals() const { return arrivals_; }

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
  // True while the child has not ended.
  bool running() {
    if (finished_) return false;
    if (waitpid(pid_, &status_, WNOHANG) == 0) return true;
    finished_ = true;
    return false;
  }

 private:
  // Reads while `wanting` holds; false when the output ended first (or after a minute).
  bool readWhile(const std::function<bool()>& wanting) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (wanting()) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) return false;
    }
    return true;
  }
  bool readSome(int timeoutMs) {
    pollfd ready{out_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return false;
    char buffer[65536];
    const ssize_t count = read(out_, buffer, sizeof buffer);
    if (count <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(count));
    arrivals_.push_back(
        {output_.size(), std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count()});
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  int in_ = -1;
  std::chrono::steady_clock::time_point start_;
  std::string output_;
  std::vector<Arrival> arrivals_;
  int status_ = 0;
  bool finished_ = false;
};

// In the child: a kill that lands in the leak check at the program's exit makes
// the checker complain on the error output, which is not the program's own.
inline void noLeakCheckAtExit() { setenv("ASAN_OPTIONS", "detect_leaks=0", 1); }

// In the child: the preloaded library that kills it just before its write
// call `at` (0: counts them into the file `count`), without the leak check.
inline void killAtWrite(long at, const std::filesystem::path& count = {}) {
  setenv("LD_PRELOAD", VELMORA_KILL_AT_WRITE, 1);
  setenv("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0", 1);
  setenv("VELMORA_KILL_AT_WRITE", std::to_string(at).c_str(), 1);
  if (!count.empty()) setenv("VELMORA_WRITE_COUNT", count.c_str(), 1);
}

// The path of a built program of the game.
inline std::string programPath(const char* name) { return std::string(VELMORA_PROGRAM_DIR) + "/" + name; }

// A program run to its end: exit status (-1 when killed or hung), both outputs.
struct ProgramRun {
  int status = -1;
  bool timedOut = false;
  std::string out, err;
};

// Runs `program` with `args` and the `environment` entries ("NAME=value")
// added, its error output kept in `workDir`; a run still going after a minute
// is killed and counts as timed out.
inline ProgramRun runToEnd(const std::string& program, const std::vector<std::string>& args,
                           const std::filesystem::path& workDir,
                           const std::vector<std::string>& environment = {}) {
  const auto errors = workDir / "stderr.txt";
  ChildProcess child(program, args, errors, [&] {
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
  });
  ProgramRun run;
  run.out = child.readAll();  // to the end of the output, or for a minute
  for (int i = 0; i < 100 && child.running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  run.timedOut = child.running();
  if (run.timedOut) {
    child.kill();
    child.wait();
  } else {
    run.status = child.exitCode();
  }
  std::ifstream in(errors);
  run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace testing_support
