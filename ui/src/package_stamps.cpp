/*
 * Records the size and modification time of a package folder's JSON files, so that a later look at
 * the folder can tell whether they changed without reading them. The stamps are taken from the
 * disk, compared with another set, and written to and read from a text of tab-separated lines.
 * writePackageStamps ties this together: it stamps the folder, loads the package, notes the item
 * ids and writes the compiled items before the stamps.
 */
#include "ui/package_stamps.h"

#include <sys/stat.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "compiled_items.h"
#include "ui/package_loader.h"

namespace ui {

namespace {

// parse accepts only this exact line, so changing the line format calls for a new heading, or
// files in the old format would be read as the new one.
constexpr std::string_view kHeading = "velmora package stamps 1";

// Empty fields are kept: a line that ends in a tab has an empty last field. parse needs this, as a
// file without an item id must still give four fields.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The whole text has to be the number: an empty text, "12x" and a value too large for the type all
// fail.
template <typename Number>
bool readNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

// Through a partial file renamed into place, so that a reader never sees half of it.
bool writeWhole(const std::filesystem::path& file, const std::string& bytes, std::string* error) {
  const std::filesystem::path partial = file.string() + ".partial";
  {
    // The stream is closed at the end of this block, before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing brings out errors that buffering would hide, and a failed open is caught here as
    // well.
    if (!out.flush()) {
      if (error) *error = partial.string() + ": cannot be written";
      return false;
    }
  }
  std::error_code renamed;
  std::filesystem::rename(partial, file, renamed);
  if (renamed && error) *error = file.string() + ": " + renamed.message();
  return !renamed;
}

}  // namespace

PackageStamps PackageStamps::of(const std::filesystem::path& dir) {
  PackageStamps stamps;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (path.extension() != ".json") continue;
    struct stat status {};
    // A file that cannot be examined voids the whole set instead of leaving one with a gap.
    if (::stat(path.c_str(), &status) != 0) return {};
    File file;
    file.size = static_cast<std::uintmax_t>(status.st_size);
    // Nanoseconds in one number: 2 seconds and 5 nanoseconds become 2000000005.
    file.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamps.files[path.filename().string()] = file;
  }
  if (error) return {};
  return stamps;
}

// Item ids are left out of the comparison, because stamps fresh from of() have none.
bool PackageStamps::sameFilesAs(const PackageStamps& other) const {
  if (files.size() != other.files.size()) return false;
  // Walking both in step relies on the two maps holding their names in the same order.
  for (auto a = files.begin(), b = other.files.begin(); a != files.end(); ++a, ++b) {
    if (a->first != b->first || a->second.size != b->second.size || a->second.modified != b->second.modified)
      return false;
  }
  return true;
}

std::string PackageStamps::text() const {
  std::string text(kHeading);
  text += '\n';
  for (const auto& [name, file] : files) {
    text += name + '\t' + std::to_string(file.size) + '\t' + std::to_string(file.modified) + '\t' + file.itemId +
            '\n';
  }
  return text;
}

std::optional<PackageStamps> PackageStamps::parse(std::string_view text) {
  // The newline must follow at once, so a heading that ends in "10" is not taken for this one.
  if (!text.starts_with(kHeading) || !text.substr(kHeading.size()).starts_with('\n')) return std::nullopt;
  PackageStamps stamps;
  std::string_view rest = text.substr(kHeading.size() + 1);
  while (!rest.empty()) {
    const std::size_t newline = rest.find('\n');
    if (newline == std::string_view::npos) return std::nullopt;  // cut short
    const std::vector<std::string_view> fields = fieldsOf(rest.substr(0, newline));
    rest.remove_prefix(newline + 1);
    File file;
    if (fields.size() != 4 || fields[0].empty() || !readNumber(fields[1], file.size) ||
        !readNumber(fields[2], file.modified))
      return std::nullopt;
    file.itemId = std::string(fields[3]);
    // A name that appears twice makes the whole text invalid.
    if (!stamps.files.emplace(std::string(fields[0]), file).second) return std::nullopt;
  }
  return stamps;
}

std::optional<PackageStamps> readPackageStamps(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return PackageStamps::parse(text.str());
}

bool writePackageStamps(const std::filesystem::path& dir, const std::filesystem::path& file, std::string* error) {
  // Taken before the files are read, so that a change made meanwhile shows as a mismatch.
  PackageStamps stamps = PackageStamps::of(dir);
  const std::optional<PackageData> package = loadPackage(dir, error);
  if (!package) return false;
  for (const ItemData& item : package->items) stamps.files[item.file].itemId = item.id;
  // The items first, so that the stamps are never newer than the items written with them.
  return writeWhole(detail::compiledItemsPath(file), detail::compileItems(*package, stamps), error) &&
         writeWhole(file, stamps.text(), error);
}

}  // namespace ui
