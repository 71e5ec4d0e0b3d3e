// The folders an ELF program or library names for the loader to find the
// libraries it needs (its DT_RPATH and DT_RUNPATH), read from its dynamic
// section.
#pragma once

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The search paths of the 64-bit ELF file `file`, split at ':' (an empty
// entry stays one); nullopt when it is no such file.
inline std::optional<std::vector<std::string>> librarySearchPaths(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // `size` bytes at `at` of the file, or nullopt past its end (debug builds are large: read only what is
  // needed).
  const auto read = [&in](std::uint64_t at, std::uint64_t size) -> std::optional<std::string> {
    std::string bytes(size, '\0');
    in.clear();
    if (!in.seekg(static_cast<std::streamoff>(at)) ||
        !in.read(bytes.data(), static_cast<std::streamsize>(size)))
      return std::nullopt;
    return bytes;
  };
  Elf64_Ehdr header;
  const auto head = read(0, sizeof header);
  if (!head) return std::nullopt;
  std::memcpy(&header, head->data(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    return std::nullopt;
  const auto sectionTable = read(header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(Elf64_Shdr));
  if (!sectionTable) return std::nullopt;
  const auto section = [&](std::size_t index) -> std::optional<Elf64_Shdr> {
    if (index >= header.e_shnum) return std::nullopt;
    Elf64_Shdr s;
    std::memcpy(&s, sectionTable->data() + index * sizeof s, sizeof s);
    return s;
  };
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    if (section(i)->sh_type != SHT_DYNAMIC) continue;
    const auto strings = section(section(i)->sh_link);
    const auto dynamic = read(section(i)->sh_offset, section(i)->sh_size);
    const auto table = strings ? read(strings->sh_offset, strings->sh_size) : std::nullopt;
    if (!dynamic || !table) return std::nullopt;
    for (std::size_t at = 0; at + sizeof(Elf64_Dyn) <= dynamic->size(); at += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entry;
      std::memcpy(&entry, dynamic->data() + at, sizeof entry);
      if (entry.d_tag == DT_NULL) break;
      if (entry.d_tag != DT_RPATH && entry.d_tag != DT_RUNPATH) continue;
      if (entry.d_un.d_val >= table->size()) return std::nullopt;
      std::string_view value = std::string_view(*table).substr(entry.d_un.d_val);
      value = value.substr(0, value.find('\0'));
      for (std::size_t from = 0;;) {
        const std::size_t colon = value.find(':', from);
        paths.emplace_back(value.substr(from, colon - from));
        if (colon == std::string_view::npos) break;
        from = colon + 1;
      }
    }
  }
  return paths;
}

// Whether a search path names a folder relative to the file that holds it
// (not the current folder, which an empty entry means, nor a fixed one).
inline bool relativeToItself(const std::string& path) {
  return path == "$ORIGIN" || path.starts_with("$ORIGIN/");
}

}  // namespace testing_support
