/*
 * Records the size and modification time of a package folder's .json files, so that a later run
 * can tell whether the package has changed without loading it. PackageStamps::of takes the stamps
 * from disk, text and parse turn them into tab-separated lines and back, and sameFolderAs and
 * sameFileIn compare them with the disk as it is now. writePackageStamps loads the package, adds
 * its item ids and order to the stamps and stores them beside the compiled items. text and parse
 * share one layout and have to change together.
 */
#include "ui/format/package_stamps.h"

#include <dirent.h>
#include <sys/stat.h>

#include <charconv>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include "compiled_items.h"
#include "engine/regular_file.h"
#include "package_reader.h"

namespace ui {

namespace {

// parse compares the first line with this text exactly, so changing it makes stamps written
// earlier unreadable, which is what a change of layout calls for.
constexpr std::string_view kHeading = "velmora package stamps 3";
constexpr std::string_view kJson = ".json";

// Splits at each tab and keeps empty fields, so that callers can check the count: "a", tab, tab,
// "b" gives three fields, and an empty line gives one empty field. The views point into the given
// line and last no longer than its text.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The whole text has to be a number that fits the type. Empty text, "12x" and a value too large
// all give false.
template <typename Number>
bool readNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

std::int64_t nanosecondsOf(const struct timespec& time) {
  // The seconds are widened before the multiplication, so that it is done in 64 bits even where
  // time_t is narrower. 2 s and 5 ns give 2000000005.
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Through a partial file renamed into place, so that a reader never sees half of it.
bool writeWhole(const std::filesystem::path& file, const std::string& bytes, std::string* error) {
  const std::filesystem::path partial = file.string() + ".partial";
  {
    // The inner block closes the stream before the rename below. A file that could not be opened
    // shows up at the flush too, since the stream is already in a failed state by then.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) {
      if (error) *error = partial.string() + ": cannot be written";
      return false;
    }
  }
  std::error_code renamed;
  // The partial file sits in the same folder as the target, so the rename stays within one file
  // system and replaces an existing file in one step. The error_code form reports failure without
  // throwing.
  std::filesystem::rename(partial, file, renamed);
  if (renamed && error) *error = file.string() + ": " + renamed.message();
  return !renamed;
}

// A path in a depfile: blanks, '#' and '$' escaped.
std::string depfilePath(const std::filesystem::path& path) {
  std::string escaped;
  for (char c : path.string()) {
    if (c == ' ' || c == '#') escaped += '\\';
    escaped += c == '$' ? std::string("$$") : std::string(1, c);
  }
  return escaped;
}

}  // namespace

// Returns stamps without files when the folder cannot be opened or a file cannot be examined.
// Names, ids and item order are left for writePackageStamps to fill in.
PackageStamps PackageStamps::of(const std::filesystem::path& dir) {
  PackageStamps stamps;
  DIR* folder = ::opendir(dir.c_str());
  if (folder == nullptr) return stamps;
  struct stat status {};
  bool failed = ::fstat(::dirfd(folder), &status) != 0;
  // The folder's time is taken before its entries are listed, so a file added during the listing
  // leaves a folder time that no longer matches.
  stamps.folderModified = nanosecondsOf(status.st_mtim);
  while (!failed) {
    const dirent* entry = ::readdir(folder);
    if (entry == nullptr) break;
    const std::string_view name = entry->d_name;
    // A file named just ".json" is passed over, since nothing would be left of its name without
    // the ending.
    if (name.size() <= kJson.size() || !name.ends_with(kJson)) continue;
    // The name is looked up relative to the open folder, so the result does not depend on the path
    // still leading there. Flag 0 follows symbolic links, as the stat calls in the comparisons do,
    // so both sides measure the same file.
    if (::fstatat(::dirfd(folder), entry->d_name, &status, 0) != 0) {
      failed = true;
      break;
    }
    File& file = stamps.files[std::string(name)];
    file.size = static_cast<std::uintmax_t>(status.st_size);
    file.modified = nanosecondsOf(status.st_mtim);
  }
  ::closedir(folder);
  // A partial list could pass for a complete one, so a failure drops all the files gathered so
  // far.
  if (failed) stamps.files.clear();
  return stamps;
}

// A folder's time changes when entries are added, removed or renamed, but not when a file is
// edited in place. That is why package.json is compared as well, and why edits to other files need
// sameFileIn.
bool PackageStamps::sameFolderAs(const std::filesystem::path& dir) const {
  struct stat status {};
  return ::stat(dir.c_str(), &status) == 0 && nanosecondsOf(status.st_mtim) == folderModified &&
         sameFileIn(dir, "package.json");
}

bool PackageStamps::sameFileIn(const std::filesystem::path& dir, const std::string& name) const {
  const auto stamp = files.find(name);
  struct stat status {};
  // Times are compared for equality, not for newer or older, so a file put back from an older copy
  // also counts as changed. A name without a stamp gives false before its entry is touched.
  return stamp != files.end() && ::stat((dir / name).c_str(), &status) == 0 &&
         static_cast<std::uintmax_t>(status.st_size) == stamp->second.size &&
         nanosecondsOf(status.st_mtim) == stamp->second.modified;
}

// The heading, the package's name and id and the folder's time, then a line per
// file: package.json first, then the items in package order, then any other file.
std::string PackageStamps::text() const {
  std::string text(kHeading);
  text += '\n' + packageName + '\t' + packageId + '\t' + std::to_string(folderModified) + '\n';
  std::set<std::string> written;
  const auto line = [&](const std::string& name) {
    auto file = files.find(name);
    // Names without a stamp and names already written are skipped. This lets the last loop below
    // run over all the files and add just the remaining ones: items b and a beside a stray z.json
    // give package.json, b.json, a.json, z.json.
    if (file == files.end() || !written.insert(name).second) return;
    text += name + '\t' + std::to_string(file->second.size) + '\t' + std::to_string(file->second.modified) + '\t' +
            file->second.itemId + '\n';
  };
  line("package.json");
  for (const std::string& item : items) line(item + std::string(kJson));
  for (const auto& entry : files) line(entry.first);
  return text;
}

std::optional<PackageStamps> PackageStamps::parse(std::string_view text) {
  // Takes one line off the front of the text. Each line must end in a newline, so a file cut off
  // in the middle of its last line is refused, not read with a shortened value.
  const auto nextLine = [&text]() -> std::optional<std::string_view> {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline + 1);
    return line;
  };
  const auto heading = nextLine();
  const auto package = heading && *heading == kHeading ? nextLine() : std::nullopt;
  if (!package) return std::nullopt;
  const std::vector<std::string_view> names = fieldsOf(*package);
  PackageStamps stamps;
  if (names.size() != 3 || names[0].empty() || names[1].empty() ||
      !readNumber(names[2], stamps.folderModified))
    return std::nullopt;
  stamps.packageName = std::string(names[0]);
  stamps.packageId = std::string(names[1]);
  while (!text.empty()) {
    const auto line = nextLine();
    if (!line) return std::nullopt;
    const std::vector<std::string_view> fields = fieldsOf(*line);
    File file;
    if (fields.size() != 4 || fields[0].empty() || !readNumber(fields[1], file.size) ||
        !readNumber(fields[2], file.modified))
      return std::nullopt;
    file.itemId = std::string(fields[3]);
    // An item's name is its file name without the ending, so a line with an item id has to have
    // something before ".json".
    if (!file.itemId.empty() && (fields[0].size() <= kJson.size() || !fields[0].ends_with(kJson)))
      return std::nullopt;
    if (!stamps.files.emplace(std::string(fields[0]), file).second) return std::nullopt;
    // Items are collected in line order, which is how the package order survives the trip through
    // text.
    if (!file.itemId.empty()) stamps.items.emplace_back(fields[0].substr(0, fields[0].size() - kJson.size()));
  }
  if (!stamps.files.contains("package.json")) return std::nullopt;
  return stamps;
}

// An unreadable file and a malformed one give the same empty result.
std::optional<PackageStamps> readPackageStamps(const std::filesystem::path& file) {
  std::optional<std::string> text = engine::readRegularFile(file);
  if (!text) return std::nullopt;
  return PackageStamps::parse(*text);
}

// The compiled items and the stamps are written in turn, and if the first write fails the stamps
// file is left as it was.
bool writePackageStamps(const std::filesystem::path& dir, const std::filesystem::path& file, std::string* error) {
  // Taken before the files are read, so that a change made meanwhile shows as a mismatch.
  PackageStamps stamps = PackageStamps::of(dir);
  detail::HeadersUsed headersUsed;
  const std::optional<PackageData> package = detail::loadPackage(dir, error, &headersUsed);
  if (!package) return false;
  stamps.packageName = package->name;
  stamps.packageId = package->id;
  for (const ItemData& item : package->items) {
    // Files that belong to no item, package.json among them, keep an empty id, which is how parse
    // tells them from items.
    stamps.files[item.file].itemId = item.id;
    stamps.items.push_back(item.name);
  }
  // The items first, so that the stamps are never newer than the items written with them.
  return writeWhole(detail::compiledItemsPath(file), detail::compileItems(*package, headersUsed, stamps),
                    error) &&
         writeWhole(file, stamps.text(), error);
}

// Writes a make rule that has the target depend on the folder and on each stamped file. The folder
// is listed so that adding or removing a file also triggers a rebuild, which the file names alone
// would not do. If the files cannot be listed, the rule names just the folder.
bool writePackageDepfile(const std::filesystem::path& depfile, const std::filesystem::path& target,
                         const std::filesystem::path& dir, std::string* error) {
  std::string text = depfilePath(target) + ": " + depfilePath(dir);
  for (const auto& [name, file] : PackageStamps::of(dir).files) text += " \\\n  " + depfilePath(dir / name);
  return writeWhole(depfile, text + "\n", error);
}

}  // namespace ui
