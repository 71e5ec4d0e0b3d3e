/*
 * Encodes a picture to PNG in memory through a custom SDL stream, then writes the finished bytes
 * to disk. Because encoding comes first, a picture that cannot be encoded leaves an existing file
 * untouched. The size on disk is compared with the bytes in memory before the save counts as done.
 */
#include "png_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desktop {

namespace {

// The stream carries a pointer to the caller's string, which must outlive it.
std::string& bytesOf(SDL_RWops* stream) { return *static_cast<std::string*>(stream->hidden.unknown.data1); }

Sint64 SDLCALL streamSize(SDL_RWops* stream) { return static_cast<Sint64>(bytesOf(stream).size()); }

// Written bytes only ever go at the end: the position can be told, not moved.
Sint64 SDLCALL streamSeek(SDL_RWops* stream, Sint64 offset, int whence) {
  const auto end = static_cast<Sint64>(bytesOf(stream).size());
  // Asking for the position is a seek by 0; after 100 written bytes it answers 100, and so does a
  // seek set to 100.
  if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return end;
  if (whence == RW_SEEK_SET && offset == end) return end;
  return SDL_SetError("a PNG being encoded cannot be sought in");
}

size_t SDLCALL streamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL streamWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  bytesOf(stream).append(static_cast<const char*>(data), size * count);
  return count;
}

// Frees the stream alone; the bytes stay with the caller.
int SDLCALL streamClose(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

// The PNG encoding of `picture`, in memory, so that writing the file is one step that can be checked.
bool encodePng(SDL_Surface* picture, std::string& bytes, std::string& error) {
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) {
    error = SDL_GetError();
    return false;
  }
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = streamSize;
  stream->seek = streamSeek;
  stream->read = streamRead;
  stream->write = streamWrite;
  stream->close = streamClose;
  // The 1 makes SDL_image close the stream, on failure too, so it must not be freed again here.
  if (IMG_SavePNG_RW(picture, stream, 1) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

// Every byte written to `fd`, or false with errno set.
bool writeWhole(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of 0 bytes sets no errno, so one is supplied for the caller's message.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool savePngFile(SDL_Surface* picture, const std::filesystem::path& path, std::string& error) {
  std::string bytes;
  if (!encodePng(picture, bytes, error)) {
    error = "cannot encode " + path.string() + ": " + error;
    return false;
  }
  const std::string cannotWrite = "cannot write " + path.string() + ": ";
  struct stat status {};
  // Checked before opening, because merely opening a device can have effects. A path that does not
  // exist passes and is created below.
  if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    error = cannotWrite + "not a regular file";
    return false;
  }
  // Without blocking: a FIFO put there since has no reader to wait for.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = cannotWrite + std::strerror(errno);
    return false;
  }
  // The path may have come to name something else since the first check, so the opened descriptor
  // is checked itself.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    error = cannotWrite + "not a regular file";
    return false;
  }
  bool whole = writeWhole(fd, bytes);
  if (whole && (fstat(fd, &status) != 0 || static_cast<std::size_t>(status.st_size) != bytes.size())) {
    errno = EIO;
    whole = false;
  }
  // Saved because close() can overwrite errno.
  const int writeError = errno;
  // Closed whether or not the write succeeded. A failed close also fails the save, as some file
  // systems report write errors only then.
  const bool closed = close(fd) == 0;
  if (whole && closed) return true;
  error = cannotWrite + std::strerror(whole ? errno : writeError);
  unlink(path.c_str());
  return false;
}

}  // namespace desktop
