// Keeps a second copy of the game off a data folder: an advisory lock on the
// folder itself, held while the object lives, so that nothing deleted inside
// it lets a second copy in. The system drops the lock when the process ends in
// any way, a kill included.
#pragma once

#include <filesystem>

namespace engine {

class DataDirLock {
 public:
  // Locks `directory`. Throws FatalError naming the folder when another
  // process holds it. When the folder cannot be opened (a missing folder, a
  // file in its place) a warning is logged and the run goes on unlocked.
  explicit DataDirLock(const std::filesystem::path& directory);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
