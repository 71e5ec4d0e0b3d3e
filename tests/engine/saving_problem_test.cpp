// Why progress cannot be saved, in words, from what the file system shows; the
// store's own reason when it shows nothing. The checks run as an unprivileged
// user, for whom permissions count (no folder is read-only for root).
#include "engine/saving_problem.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/data_dir.h"
#include "engine/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Used as both user and group id, so that neither owner nor group permissions of root's files
// apply to the child.
constexpr uid_t kNobody = 65534;

// `check()` as the user "nobody" when the tests run as root, else as this user.
std::string asPlainUser(const std::function<std::string()>& check) {
  // An ordinary user is already bound by permissions, so the check can run in this process. Root
  // needs a child, because a process that has given up root cannot take it back for the remaining
  // tests.
  if (geteuid() != 0) return check();
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // The group goes first: once the user id is no longer root, the process may not change its
    // group.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(1);
    const std::string words = check();
    const bool written = write(pipeEnds[1], words.data(), words.size()) == static_cast<ssize_t>(words.size());
    // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
    // which would otherwise print test output twice.
    _exit(written ? 0 : 1);
  }
  // While the parent holds a write end open, the read loop below would never see the end of the
  // data.
  close(pipeEnds[1]);
  std::string words;
  char buffer[512];
  // Reads to the end before waiting for the child; the other way round, a child blocked on a full
  // pipe and a waiting parent would hold each other up.
  for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) words.append(buffer, count);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? words : "the check failed";
}

TEST(SavingProblem, SaysWhatTheFileSystemShowsElseTheStoresReason) {
  testing_support::TempDir dir;
  const fs::path& top = dir.path();
  const fs::path plain = dir.write("plain", "not a folder");
  const fs::path readOnly = top / "read-only";
  const fs::path open = top / "open";
  fs::create_directory(readOnly);
  fs::create_directory(open);
  const fs::path lockedStore = dir.write("open/" + std::string(kPreferencesFileName), "");
  // mkdtemp makes the folder accessible to its owner alone. The plain user needs read and search
  // permission here to reach anything below it.
  fs::permissions(top, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(open, fs::perms::all);
  // The folder around this file is writable by all, so the file's own permissions are the one
  // obstacle left to report.
  fs::permissions(lockedStore, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::path writable = top / "writable";
  fs::create_directory(writable);
  fs::permissions(writable, fs::perms::all);

  // Two cases ask for a "velmora" folder that does not exist, and the answer must name the parent
  // that stands in the way. The two "writable" cases share a folder where nothing is wrong, so the
  // words come from the reason: a full disk is put simply, an I/O error is passed on unchanged.
  const struct {
    fs::path dataDir;
    std::string reason;
    std::string words;
  } cases[] = {
      {plain, "the data folder cannot be used (File exists)", plain.string() + " is a file, not a folder"},
      {plain / "velmora", "the data folder cannot be used (Not a directory)",
       plain.string() + " is a file, not a folder"},
      {readOnly, "cannot use prefs.sqlite3 (unable to open database file)",
       "the folder " + readOnly.string() + " is read-only"},
      {readOnly / "velmora", "the data folder cannot be used (Permission denied)",
       "the folder " + readOnly.string() + " is read-only"},
      {open, "cannot write prefs.sqlite3 (attempt to write a readonly database)",
       "the file " + lockedStore.string() + " is read-only"},
      {writable, "cannot write prefs.sqlite3 (database or disk is full)", "the disk is full"},
      {writable, "cannot write prefs.sqlite3 (disk I/O error)",
       "cannot write prefs.sqlite3 (disk I/O error)"},
  };
  for (const auto& c : cases) {
    // The lambda may capture by reference even across the fork, because the child has its own copy
    // of this memory.
    EXPECT_EQ(asPlainUser([&] { return savingProblemInWords(c.dataDir, c.reason); }), c.words) << c.dataDir;
  }
  // Gives the owner full access again before the TempDir destructor removes the tree.
  fs::permissions(readOnly, fs::perms::owner_all);
}

}  // namespace
}  // namespace engine
