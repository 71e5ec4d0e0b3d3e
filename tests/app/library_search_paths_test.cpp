// Every program, shared library and module of the build looks for the
// libraries it needs only in folders relative to itself: never in the folder
// it is started from, where a library of a needed name would be loaded.
#include "library_search_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> builtBinaries() {
  std::ifstream list(VELMORA_BUILT_BINARIES);
  std::vector<fs::path> files;
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) files.emplace_back(line);
  return files;
}

TEST(LibrarySearchPaths, EveryBuiltProgramLayerAndModuleSearchesOnlyRelativeToItself) {
  const std::vector<fs::path> files = builtBinaries();
  ASSERT_NE(std::find(files.begin(), files.end(), fs::path(VELMORA_PROGRAM_DIR) / "velmora-drive"),
            files.end())
      << VELMORA_BUILT_BINARIES;
  std::size_t searching = 0;
  for (const fs::path& file : files) {
    if (!fs::exists(file)) continue;  // not built by a partial build
    const auto paths = testing_support::librarySearchPaths(file);
    ASSERT_TRUE(paths) << file << " is no ELF file";
    if (!paths->empty()) ++searching;
    for (const std::string& path : *paths)
      EXPECT_TRUE(testing_support::relativeToItself(path)) << file << " searches \"" << path << "\"";
  }
  EXPECT_GT(searching, 0u) << "no built file names a search path";
}

}  // namespace
