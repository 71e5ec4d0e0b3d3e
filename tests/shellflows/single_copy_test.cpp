// One game per data folder, with the real programs as separate processes: a
// second window or driver is refused while the first runs, and a killed first
// copy leaves nothing behind that keeps the next one out.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/temp_dir.h"

namespace {

// A copy that is not refused would run on; past this it counts as hung and is killed.
constexpr int kHangMilliseconds = 30000;

// A running program with its standard input and output on pipes; stderr goes with stdout.
class Process {
 public:
  explicit Process(const std::vector<std::string>& args) {
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** entry = environ; *entry != nullptr; ++entry) env.emplace_back(*entry);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~Process() {
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return pid_ > 0; }
  // Reads output until it contains `text` or the program closes it.
  bool waitFor(const std::string& text) {
    while (output.find(text) == std::string::npos) {
      if (!readSome()) return false;
    }
    return true;
  }
  // Reads all output and returns the exit status (-1 when killed by a signal or hung).
  int finish() {
    while (readSome()) {
    }
    if (hung_) kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }
  void killHard() {
    kill(pid_, SIGKILL);
    finish();
  }

  std::string output;

 private:
  bool readSome() {
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, kHangMilliseconds) == 0) {
      hung_ = true;
      return false;
    }
    char buffer[4096];
    const ssize_t count = read(output_, buffer, sizeof buffer);
    if (count <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int status_ = -1;
  bool hung_ = false;
};

class SingleCopy : public ::testing::Test {
 protected:
  // A driver that reads its script from a pipe this test never writes: it runs until killed.
  std::vector<std::string> waitingDriver() const {
    return {VELMORA_DRIVE_BINARY, "--data-dir", data_.path().string(), "/dev/stdin"};
  }
  std::vector<std::string> shortDriver() const {
    return {VELMORA_DRIVE_BINARY, "--data-dir", data_.path().string(), script_.string()};
  }
  std::vector<std::string> window() const {
    return {VELMORA_GAME_BINARY, "--data-dir", data_.path().string(), "--no-sound"};
  }

  testing_support::TempDir data_;
  testing_support::TempDir scripts_;
  std::filesystem::path script_ = scripts_.write("wait.txt", "wait 3\npref TiLiNum\n");
};

TEST_F(SingleCopy, ASecondCopyIsRefusedWhileTheFirstRunsAndAKilledOneFreesTheFolder) {
  Process first(waitingDriver());
  ASSERT_TRUE(first.started());
  ASSERT_TRUE(first.waitFor("scene: AppEnter")) << first.output;

  for (const auto& args : {shortDriver(), window()}) {
    Process second(args);
    EXPECT_EQ(second.finish(), 1) << args[0];
    EXPECT_NE(second.output.find("the game is already running with the data folder " + data_.path().string()),
              std::string::npos)
        << second.output;
  }

  first.killHard();
  Process next(shortDriver());
  EXPECT_EQ(next.finish(), 0) << next.output;
  EXPECT_NE(next.output.find("pref: TiLiNum = 50"), std::string::npos) << next.output;
}

}  // namespace
