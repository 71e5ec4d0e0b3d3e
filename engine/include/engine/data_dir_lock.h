// Keeps a second copy of the game off a data folder: an advisory lock on a
// file in it, held while the object lives. The system drops the lock when the
// process ends in any way, a kill included.
#pragma once

#include <filesystem>

namespace engine {

constexpr const char* kLockFileName = "velmora.lock";

class DataDirLock {
 public:
  // Locks `directory`. Throws FatalError naming the folder when another
  // process holds it. When the lock file cannot be opened (an unwritable or
  // missing folder) a warning is logged and the run goes on unlocked.
  explicit DataDirLock(const std::filesystem::path& directory);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
