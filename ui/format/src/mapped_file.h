// A file mapped read-only into memory, unmapped when the object goes. The
// bytes are the page cache's own, not a copy; the file must not shrink while
// it is mapped (the build replaces the files mapped here by renaming new ones
// into place, which leaves a mapped file as it was).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace ui::detail {

class MappedFile {
 public:
  // Nullopt when `file` cannot be opened or mapped; an empty file maps to no bytes.
  static std::optional<MappedFile> open(const std::filesystem::path& file);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // Valid while this object lives.
  std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }

 private:
  MappedFile(void* address, std::size_t size) : address_(address), size_(size) {}
  void unmap();

  void* address_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace ui::detail
