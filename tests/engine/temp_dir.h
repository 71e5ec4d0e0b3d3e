// A fresh directory under the system temp folder, removed with everything in
// it when the object goes out of scope; for tests that touch files.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `content` to <dir>/<relative> and returns the full path.
  std::filesystem::path write(const std::string& relative, std::string_view content) const {
    std::filesystem::path file = path_ / relative;
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

// Moves the modification time of `folder` and of each file in it `by` into the
// past, so that a change made later shows in the times even when the clock
// that stamps them ticks coarsely.
inline void setTimesBack(const std::filesystem::path& folder, std::chrono::seconds by) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::last_write_time(entry.path(), std::filesystem::last_write_time(entry.path()) - by);
  }
  std::filesystem::last_write_time(folder, std::filesystem::last_write_time(folder) - by);
}

}  // namespace testing_support
