// Only regular files are read or written: whatever else stands in a file's
// place is refused at once, never waited on or read without end.
#include "engine/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// One thing that can stand at a path: `make` builds it in the given folder and returns its path,
// and `error` is what opening that path must report.
struct Place {
  const char* name;
  std::function<fs::path(const TempDir& dir)> make;
  FileError error;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

const Place kPlaces[] = {
    {"RegularFile", [](const TempDir& dir) { return dir.write("file", "content"); }, FileError::None},
    {"LinkToARegularFile",
     [](const TempDir& dir) {
       // The target is written while the arguments are evaluated, so it exists before the link to
       // it does.
       fs::create_symlink(dir.write("file", "content"), dir.path() / "link");
       return dir.path() / "link";
     },
     FileError::None},
    {"Missing", [](const TempDir& dir) { return dir.path() / "missing"; }, FileError::Missing},
    {"Fifo",
     [](const TempDir& dir) {
       // Nothing ever opens the other end, so a plain blocking open of this fifo would hang the
       // test.
       mkfifo((dir.path() / "fifo").c_str(), 0644);
       return dir.path() / "fifo";
     },
     FileError::NotRegular},
    {"Folder", [](const TempDir& dir) { return dir.path(); }, FileError::NotRegular},
    {"EndlessDevice", [](const TempDir&) { return fs::path("/dev/zero"); }, FileError::NotRegular},
};

class RegularFileAt : public ::testing::TestWithParam<Place> {
 protected:
  // GoogleTest builds a new fixture for each test, so names such as "file" and "link" never
  // collide between cases.
  TempDir dir_;
};

TEST_P(RegularFileAt, IsReadOrRefusedAtOnce) {
  // Starts with a value that no place expects, so the comparison also proves that a successful
  // read sets the error to None.
  FileError error = FileError::CannotOpen;
  const auto text = readRegularFile(GetParam().make(dir_), &error);
  EXPECT_EQ(error, GetParam().error);
  EXPECT_EQ(text.value_or("(refused)"), GetParam().error == FileError::None ? "content" : "(refused)");
}

TEST_P(RegularFileAt, IsOpenedForAppendingOrRefusedAtOnce) {
  const fs::path file = GetParam().make(dir_);
  // O_CREAT is left out for the missing file, since it would create the file and there would be no
  // Missing error to see. For the other places it is set and must not change the answer.
  const RegularFile out(file, O_WRONLY | O_APPEND | (GetParam().error == FileError::Missing ? 0 : O_CREAT));
  EXPECT_EQ(out.isOpen(), GetParam().error == FileError::None);
  EXPECT_EQ(out.error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Places, RegularFileAt, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegularFile, CreatesAMissingFileWhenAskedTo) {
  TempDir dir;
  const RegularFile out(dir.path() / "new", O_WRONLY | O_CREAT | O_APPEND);
  EXPECT_TRUE(out.isOpen());
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "new"));
}

}  // namespace
}  // namespace engine
