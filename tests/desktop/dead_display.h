// Test helper: an X display name at which no server listens, neither on a
// socket file nor on an abstract socket.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

inline std::string deadDisplay() {
  std::ifstream unixSockets("/proc/net/unix");
  const std::string listening{std::istreambuf_iterator<char>(unixSockets), {}};
  for (int number = 4321;; ++number) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    if (!std::filesystem::exists(socket) && listening.find("@" + socket + "\n") == std::string::npos)
      return ":" + std::to_string(number);
  }
}

}  // namespace testing_support
