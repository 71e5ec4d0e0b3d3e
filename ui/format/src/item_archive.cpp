/*
 * Converts an item to bytes and back by walking its fields. Writer and Reader are both handed to
 * describe, and their overloads recurse by field type down to numbers and text. The bytes hold no
 * field names or tags, so the order of the fields is the format, and both directions must follow
 * the same one. A failed read only sets a flag, which decodeItem looks at once at the end.
 */
#include "item_archive.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "item_fields.h"

namespace ui::detail {

namespace {

using Count = std::uint32_t;

class Writer {
 public:
  // The comma fold runs from left to right, which fixes the order of the fields in the bytes.
  template <typename... Fields>
  void operator()(const Fields&... fields) {
    (write(fields), ...);
  }
  std::string bytes;

 private:
  template <typename T>
  requires std::is_arithmetic_v<T>
  void write(const T& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
  template <typename T>
  requires std::is_enum_v<T>
  void write(const T& value) { write(static_cast<std::underlying_type_t<T>>(value)); }
  // The count goes first, so "abc" takes 4 + 3 = 7 bytes.
  void write(const std::string& text) {
    write(static_cast<Count>(text.size()));
    bytes += text;
  }
  template <typename T>
  void write(const std::optional<T>& value) {
    write(value.has_value());
    if (value) write(*value);
  }
  template <typename T>
  void write(const std::vector<T>& values) {
    write(static_cast<Count>(values.size()));
    for (const T& value : values) write(value);
  }
  template <typename A, typename B>
  void write(const std::pair<A, B>& pair) {
    write(pair.first);
    write(pair.second);
  }
  // A model struct: its fields (describe only reads them through the writer).
  template <typename T>
  requires std::is_class_v<T>
  void write(const T& value) { describe(*this, const_cast<T&>(value)); }
};

// Every read checks the bytes left; after the first failure nothing more is read.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  template <typename... Fields>
  void operator()(Fields&... fields) {
    (read(fields), ...);
  }
  // Bytes left over count as a failure too.
  bool finished() const { return sound_ && rest_.empty(); }

 private:
  // A failed take leaves `out` as it was, so callers start from a zero or false of their own.
  bool take(void* out, std::size_t size) {
    if (!sound_ || rest_.size() < size) {
      sound_ = false;
      return false;
    }
    std::memcpy(out, rest_.data(), size);
    rest_.remove_prefix(size);
    return true;
  }
  // A count of things that each take at least one byte.
  std::size_t readCount() {
    Count count = 0;
    // A count of 1000 with 20 bytes left fails here, before any element is created.
    if (take(&count, sizeof count) && count > rest_.size()) sound_ = false;
    return sound_ ? count : 0;
  }

  template <typename T>
  requires std::is_arithmetic_v<T>
  void read(T& value) { take(&value, sizeof value); }
  // Chosen over the arithmetic template for bool: a byte other than 0 or 1 must not be copied into
  // a bool.
  void read(bool& value) {
    std::uint8_t byte = 0;
    take(&byte, 1);
    if (byte > 1) sound_ = false;
    value = byte == 1;
  }
  template <typename T>
  requires std::is_enum_v<T>
  void read(T& value) {
    std::underlying_type_t<T> raw{};
    if (!take(&raw, sizeof raw)) return;
    const auto number = static_cast<long long>(raw);
    // The value is stored only when in range: if the last enumerator is 2, a stored 3 fails. A
    // newly added last enumerator is refused until lastOf returns it.
    if (number < 0 || number > static_cast<long long>(lastOf(T{})))
      sound_ = false;
    else
      value = static_cast<T>(raw);
  }
  void read(std::string& text) {
    const std::size_t size = readCount();
    text.assign(rest_.substr(0, size));
    // Within bounds, because readCount never returns more than the bytes left.
    rest_.remove_prefix(size);
  }
  template <typename T>
  void read(std::optional<T>& value) {
    // Stays false after a failure, so nothing is created for the missing value.
    bool present = false;
    read(present);
    if (present)
      read(value.emplace());
    else
      value.reset();
  }
  template <typename T>
  void read(std::vector<T>& values) {
    const std::size_t count = readCount();
    values.clear();
    for (std::size_t i = 0; i < count && sound_; ++i) read(values.emplace_back());
  }
  template <typename A, typename B>
  void read(std::pair<A, B>& pair) {
    read(pair.first);
    read(pair.second);
  }
  template <typename T>
  requires std::is_class_v<T>
  void read(T& value) { describe(*this, value); }

  // A view of the caller's bytes, which must outlive the reader.
  std::string_view rest_;
  bool sound_ = true;
};

}  // namespace

std::string encodeItem(const ItemData& item) {
  Writer writer;
  writer(item);
  // A member is not moved implicitly on return; without the move the bytes would be copied.
  return std::move(writer.bytes);
}

std::optional<ItemData> decodeItem(std::string_view bytes) {
  ItemData item;
  Reader reader(bytes);
  reader(item);
  // A partly filled item is dropped here and never reaches the caller.
  if (!reader.finished()) return std::nullopt;
  return item;
}

}  // namespace ui::detail
