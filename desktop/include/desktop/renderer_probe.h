// Asks a helper program for the display's OpenGL renderer without waiting for
// it: the program (which prints openGlRendererName()) runs beside the caller,
// and a thread reads its answer and wakes the SDL event loop with a user event.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace desktop {

class RendererProbe {
 public:
  // Starts `program`; one that cannot start answers "".
  explicit RendererProbe(const std::filesystem::path& program);
  // Ends the program if it still runs.
  ~RendererProbe();
  RendererProbe(const RendererProbe&) = delete;
  RendererProbe& operator=(const RendererProbe&) = delete;

  // The first line the program printed, once it closed its output; nothing before.
  std::optional<std::string> answer();

 private:
  void reap();

  pid_t child_ = -1;
  std::future<std::string> reply_;
  std::optional<std::string> answer_;
};

}  // namespace desktop
