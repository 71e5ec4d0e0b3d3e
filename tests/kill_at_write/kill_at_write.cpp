// Loaded into a program with LD_PRELOAD, this kills it with SIGKILL just
// before its N-th call that changes a file (write, pwrite, fsync, fdatasync,
// ftruncate, rename, unlink; not to standard output or error), N taken from
// VELMORA_KILL_AT_WRITE. With N = 0 it only counts them and, at the exit,
// writes the count to the file VELMORA_WRITE_COUNT names, and the count of
// the waits for the disk among them (fsync, fdatasync) to the file
// VELMORA_SYNC_COUNT names.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long> calls{0};
std::atomic<long> syncs{0};

long killAt() {
  static const long at = [] {
    const char* value = std::getenv("VELMORA_KILL_AT_WRITE");
    return value != nullptr ? std::atol(value) : 0L;
  }();
  return at;
}

// Counts one call; the N-th never happens.
void count(int fd) {
  if (fd == STDOUT_FILENO || fd == STDERR_FILENO) return;
  if (++calls == killAt()) kill(getpid(), SIGKILL);
}

template <class Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void writeCount(const char* variable, long count) {
  const char* file = std::getenv(variable);
  if (file == nullptr) return;
  if (std::FILE* out = std::fopen(file, "w")) {
    std::fprintf(out, "%ld\n", count);
    std::fclose(out);
  }
}

__attribute__((destructor)) void reportCount() {
  if (killAt() != 0) return;
  writeCount("VELMORA_WRITE_COUNT", calls.load());
  writeCount("VELMORA_SYNC_COUNT", syncs.load());
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  count(fd);
  return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  count(fd);
  return real(fd, data, size, at);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t at) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  count(fd);
  return real(fd, data, size, at);
}

int fsync(int fd) {
  static const auto real = next<int (*)(int)>("fsync");
  count(fd);
  ++syncs;
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = next<int (*)(int)>("fdatasync");
  count(fd);
  ++syncs;
  return real(fd);
}

int ftruncate(int fd, off_t size) {
  static const auto real = next<int (*)(int, off_t)>("ftruncate");
  count(fd);
  return real(fd, size);
}

int ftruncate64(int fd, off64_t size) {
  static const auto real = next<int (*)(int, off64_t)>("ftruncate64");
  count(fd);
  return real(fd, size);
}

int rename(const char* from, const char* to) {
  static const auto real = next<int (*)(const char*, const char*)>("rename");
  count(-1);
  return real(from, to);
}

int unlink(const char* path) {
  static const auto real = next<int (*)(const char*)>("unlink");
  count(-1);
  return real(path);
}

}  // extern "C"
