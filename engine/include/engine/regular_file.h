// Files that must be regular files. A FIFO, device or folder in a file's place
// is refused at once: opening a FIFO would wait for a writer for ever, and a
// device may be read without end.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

enum class FileError { None, Missing, NotRegular, CannotOpen, CannotRead };

// "missing file", "not a regular file", "cannot open file", "cannot read file".
const char* describe(FileError error);

// An open regular file, closed when the object goes.
class RegularFile {
 public:
  // Opens `file` with the open(2) `flags`, never blocking (a file it creates
  // gets mode 0644). When that fails, the object is not open and error() says why.
  RegularFile(const std::filesystem::path& file, int flags);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  FileError error() const { return error_; }
  // The system's reason for a failed open; empty otherwise.
  const std::string& reason() const { return reason_; }

 private:
  int fd_ = -1;
  FileError error_ = FileError::None;
  std::string reason_;
};

// The whole content of the regular file `file`, or nothing with the reason in `error`.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, FileError* error = nullptr);

}  // namespace engine
