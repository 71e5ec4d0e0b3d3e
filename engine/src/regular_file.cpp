/*
 * Opens a path only when it proves to be a regular file, and reads such a file whole into a
 * string. The RegularFile constructor leaves behind either an open descriptor, which the
 * destructor closes, or an error, which readRegularFile checks before it reads. Failures travel as
 * FileError values that describe puts into words.
 */
#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

const char* describe(FileError error) {
  switch (error) {
    case FileError::None: return "no error";
    case FileError::Missing: return "missing file";
    case FileError::NotRegular: return "not a regular file";
    case FileError::CannotOpen: return "cannot open file";
    case FileError::CannotRead: return "cannot read file";
  }
  return "cannot open file";
}

RegularFile::RegularFile(const std::filesystem::path& file, int flags) {
  // O_NONBLOCK keeps the open from hanging on a FIFO that has no peer; it is cleared again once
  // the file is known to be regular. The mode 0644 counts only when `flags` creates the file.
  const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat status {};
  if (fd < 0) {
    // Saved at once, because the stat below may overwrite errno.
    const int cause = errno;
    // A FIFO without a reader refuses a non-blocking writer with ENXIO.
    if (cause == ENOENT) {
      error_ = FileError::Missing;
    } else if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
      error_ = FileError::NotRegular;
    } else {
      error_ = FileError::CannotOpen;
    }
    reason_ = std::strerror(cause);
    return;
  }
  // Asks the open descriptor rather than the path, so the answer holds even if the path is
  // replaced meanwhile.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    error_ = FileError::NotRegular;
    ::close(fd);
    return;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> readRegularFile(const std::filesystem::path& file, FileError* error) {
  const RegularFile in(file, O_RDONLY);
  FileError failure = in.error();
  std::string text;
  if (in.isOpen()) {
    struct stat status {};
    // Read into place, growing past the size the file had at the start should it grow meanwhile.
    const std::size_t size = ::fstat(in.fd(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    // One spare byte lets the end show without growing: a 10-byte file gets 11 bytes, one read can
    // fill 10 and the next returns 0.
    text.resize(size + 1);
    std::size_t length = 0;
    for (;;) {
      // With a full buffer, read would be asked for 0 bytes and its 0 would pass for the end of
      // the file.
      if (length == text.size()) text.resize(2 * text.size());
      const ssize_t got = ::read(in.fd(), text.data() + length, text.size() - length);
      if (got == 0) break;
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        failure = FileError::CannotRead;
        break;
      }
      length += static_cast<std::size_t>(got);
    }
    text.resize(length);
  }
  if (error != nullptr) *error = failure;
  if (failure != FileError::None) return std::nullopt;
  return text;
}

}  // namespace engine
