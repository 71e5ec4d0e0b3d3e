/*
 * Holds an exclusive lock on the data folder for the object's lifetime, so that two running games
 * do not share it. Only a lock held elsewhere is fatal; other failures are logged and the game
 * goes on unlocked.
 */
#include "engine/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/fatal_error.h"
#include "engine/log.h"

namespace engine {

DataDirLock::DataDirLock(const std::filesystem::path& directory) {
  if (directory.empty()) return;
  std::error_code ignored;
  const std::string folder = std::filesystem::absolute(directory, ignored).string();
  // flock() belongs to the open folder, so the lock is not inherited by children and dies with the process.
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    logWarning("data folder " + folder + " cannot be locked: " + std::strerror(errno));
    return;
  }
  int result = 0;
  do {
    // LOCK_NB makes a taken lock fail at once instead of waiting; a signal merely repeats the
    // attempt.
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // Kept because close() may overwrite errno.
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK)
      throw FatalError("the game is already running with the data folder " + folder);
    logWarning("data folder " + folder + " cannot be locked: " + std::strerror(error));
    return;
  }
  fd_ = fd;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
