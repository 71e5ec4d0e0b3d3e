/*
 * Explains a failed save in plain words by probing the file system. The checks run in a fixed
 * order, and the first that matches gives the answer; if none does, the reason passed in is
 * returned unchanged.
 */
#include "engine/saving_problem.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/data_dir.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The path itself, or the nearest folder above it that exists.
fs::path nearestExisting(fs::path path) {
  // With an error code, exists returns false instead of throwing, so a path that cannot be
  // examined counts as missing.
  std::error_code ec;
  while (!fs::exists(path, ec) && path.has_relative_path()) path = path.parent_path();
  return path;
}

bool writable(const fs::path& path) { return access(path.c_str(), W_OK) == 0; }

}  // namespace

std::string savingProblemInWords(const fs::path& dataDir, const std::string& reason) {
  // If only /a exists of /a/b/c, /a is the folder examined.
  const fs::path folder = nearestExisting(dataDir);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return folder.string() + " is a file, not a folder";
  struct statvfs disk {};
  const bool knowDisk = statvfs(folder.c_str(), &disk) == 0;
  // Comes before the folder check, since access also refuses writing on a read-only disk.
  if (knowDisk && (disk.f_flag & ST_RDONLY) != 0)
    return "the disk holding " + folder.string() + " is read-only";
  if (!writable(folder)) return "the folder " + folder.string() + " is read-only";
  const fs::path store = dataDir / kPreferencesFileName;
  // A store not yet created is no problem, though access would fail on it.
  if (fs::exists(store, ec) && !writable(store)) return "the file " + store.string() + " is read-only";
  // SQLite says "database or disk is full".
  if ((knowDisk && disk.f_bavail == 0) || reason.find("disk is full") != std::string::npos)
    return "the disk is full";
  return reason;
}

}  // namespace engine
