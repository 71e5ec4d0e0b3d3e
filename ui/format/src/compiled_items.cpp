/*
 * Packs a package's items into one byte string and later reads single items back from the mapped
 * file. CompiledItems::open reads the header and index in the order compileItems appends them, so
 * the two must change together. It checks only those; an item's bytes are checked and decoded when
 * item() asks for them, so damage inside one item leaves the others readable. Numbers are stored
 * as they lie in memory, in the byte order of the machine that wrote them.
 */
#include "compiled_items.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "item_archive.h"

namespace ui::detail {

namespace {

constexpr std::string_view kMagic = "VLMITEMS";
// Must change with the layout here or the encoding of an item: a file with matching stamps but an
// older layout is turned away by this number alone.
constexpr std::uint32_t kVersion = 2;
// Bytes of one index entry in the file: the offset, size and checksum that compileItems appends
// and open takes, 24 in all.
constexpr std::size_t kSlotSize = 3 * sizeof(std::uint64_t);
using Index = std::uint32_t;  // of an item, in the list of the headers an item used

constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325;

// FNV-1a over 8-byte words, then the remaining bytes; `hash` carries on from earlier bytes.
std::uint64_t checksumOf(std::string_view bytes, std::uint64_t hash = kChecksumStart) {
  constexpr std::uint64_t kPrime = 0x100000001b3;
  std::size_t i = 0;
  // 20 bytes make two rounds here and leave four for the loop below.
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    hash = (hash ^ word) * kPrime;
  }
  // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
  // give another hash.
  for (; i < bytes.size(); ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * kPrime;
  return hash;
}

// The view points into `number`, so it must be used before the argument goes away; a temporary
// lasts to the end of the calling expression.
template <typename Number>
std::string_view bytesOf(const Number& number) {
  return {reinterpret_cast<const char*>(&number), sizeof number};
}

// Of every file name, size, time and item id.
std::uint64_t fingerprintOf(const PackageStamps& stamps) {
  std::uint64_t hash = checksumOf(bytesOf(stamps.folderModified));
  const auto addText = [&hash](const std::string& text) {
    // With the length first, "ab" then "c" hashes differently from "a" then "bc".
    hash = checksumOf(bytesOf(text.size()), hash);
    hash = checksumOf(text, hash);
  };
  // The map iterates in name order, so equal stamps give equal fingerprints.
  for (const auto& [name, file] : stamps.files) {
    addText(name);
    addText(file.itemId);
    hash = checksumOf(bytesOf(file.size), hash);
    hash = checksumOf(bytesOf(file.modified), hash);
  }
  return hash;
}

template <typename Number>
void append(std::string& bytes, Number number) {
  bytes += bytesOf(number);
}

// Reads a number at `offset`, moving past it; false when the bytes end first.
template <typename Number>
bool take(std::string_view bytes, std::size_t& offset, Number& number) {
  // The first test keeps the subtraction from wrapping around.
  if (bytes.size() < offset || bytes.size() - offset < sizeof number) return false;
  std::memcpy(&number, bytes.data() + offset, sizeof number);
  offset += sizeof number;
  return true;
}

}  // namespace

std::filesystem::path compiledItemsPath(const std::filesystem::path& stampsFile) {
  return std::filesystem::path(stampsFile).replace_extension(".items");
}

std::string compileItems(const PackageData& package, const HeadersUsed& headersUsed,
                         const PackageStamps& stamps) {
  // Items are encoded before anything else is written, because the index in front of them needs
  // their sizes.
  std::vector<std::string> encoded;
  for (std::size_t i = 0; i < package.items.size(); ++i) {
    std::string& item = encoded.emplace_back();
    const std::vector<std::size_t> none;
    // An item beyond the end of `headersUsed` is written with a count of zero.
    const std::vector<std::size_t>& used = i < headersUsed.size() ? headersUsed[i] : none;
    append(item, static_cast<Index>(used.size()));
    for (std::size_t j : used) append(item, static_cast<Index>(j));
    item += encodeItem(package.items[i]);
  }
  std::string bytes(kMagic);
  append(bytes, kVersion);
  append(bytes, fingerprintOf(stamps));
  append(bytes, static_cast<std::uint64_t>(encoded.size()));
  // Offsets count from the start of the file. With two items the header takes 28 bytes and the
  // index 48, so the first item starts at 76; if it is 10 bytes long, the second starts at 86.
  std::uint64_t offset = bytes.size() + encoded.size() * kSlotSize;
  for (const std::string& item : encoded) {
    append(bytes, offset);
    append(bytes, static_cast<std::uint64_t>(item.size()));
    append(bytes, checksumOf(item));
    offset += item.size();
  }
  for (const std::string& item : encoded) bytes += item;
  return bytes;
}

std::optional<CompiledItems> CompiledItems::open(const std::filesystem::path& file,
                                                 const PackageStamps& stamps) {
  std::optional<MappedFile> mapped = MappedFile::open(file);
  if (!mapped) return std::nullopt;
  CompiledItems items(std::move(*mapped));
  const std::string_view bytes = items.file_.bytes();
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  std::size_t offset = kMagic.size();
  std::uint32_t version = 0;
  std::uint64_t fingerprint = 0, count = 0;
  // Dividing the bytes left, rather than multiplying `count`, cannot overflow, and it bounds the
  // resize below by the file's real size.
  if (!take(bytes, offset, version) || version != kVersion || !take(bytes, offset, fingerprint) ||
      fingerprint != fingerprintOf(stamps) || !take(bytes, offset, count) ||
      count > (bytes.size() - offset) / kSlotSize)
    return std::nullopt;
  const std::size_t indexEnd = offset + count * kSlotSize;
  items.slots_.resize(count);
  for (Slot& slot : items.slots_) {
    // These three reads cannot fail, since `count` was checked against the bytes left.
    take(bytes, offset, slot.offset);
    take(bytes, offset, slot.size);
    take(bytes, offset, slot.checksum);
    // An item must lie wholly behind the index and inside the file; item() relies on this when it
    // cuts out its bytes.
    if (slot.offset < indexEnd || slot.offset > bytes.size() || slot.size > bytes.size() - slot.offset)
      return std::nullopt;
  }
  return items;
}

std::optional<CompiledItems::Item> CompiledItems::item(std::size_t i) const {
  if (i >= slots_.size()) return std::nullopt;
  const Slot& slot = slots_[i];
  const std::string_view bytes = file_.bytes().substr(slot.offset, slot.size);
  // The checksum covers the list of used headers as well as the encoded item.
  if (checksumOf(bytes) != slot.checksum) return std::nullopt;
  std::size_t offset = 0;
  Index count = 0;
  if (!take(bytes, offset, count) || count > (bytes.size() - offset) / sizeof(Index)) return std::nullopt;
  Item item;
  for (Index n = 0; n < count; ++n) {
    Index used = 0;
    take(bytes, offset, used);
    // Callers can therefore use these numbers as item indexes without a check of their own.
    if (used >= slots_.size()) return std::nullopt;
    item.headersUsed.push_back(used);
  }
  std::optional<ItemData> data = decodeItem(bytes.substr(offset));
  if (!data) return std::nullopt;
  item.data = std::move(*data);
  return item;
}

}  // namespace ui::detail
