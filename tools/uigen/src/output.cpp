// Writes generated files only when their content changed, so builds stay incremental.
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "uigen/generator.h"

namespace uigen {

namespace {

// Writes a set of files below a folder, leaving alone those whose bytes already match so that
// their timestamps do not trigger rebuilds. It then deletes generated class headers and sources
// that the set does not name. The set therefore has to hold all the class files of that folder in
// one call.
bool hasContent(const std::filesystem::path& path, const std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str() == content;
}

// Class headers in the package folder, class sources in src/.
bool isGeneratedClassFile(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // Catches leftovers of a run with more chunks, such as a surplus classes<N>.cpp, while
  // src/binder.cpp and src/member_table.cpp never match.
  if (path.parent_path().filename() == "src")
    return name.starts_with("classes") && path.extension() == ".cpp";
  return name.starts_with("UI_") && path.extension() == ".h";
}

}  // namespace

std::optional<int> writeFiles(const std::filesystem::path& outDir, const std::string& packageName,
                              const std::vector<GeneratedFile>& files, std::string* error) {
  auto failed = [&](const std::string& message) -> std::optional<int> {
    if (error) *error = message;
    return std::nullopt;
  };
  int written = 0;
  std::set<std::filesystem::path> current;
  std::error_code code;
  for (const GeneratedFile& file : files) {
    std::filesystem::path path = outDir / file.path;
    // Recorded before the content check, so unchanged files also count as current. Normalising
    // gives both sides of the later lookup the same spelling.
    current.insert(path.lexically_normal());
    if (hasContent(path, file.content)) continue;
    std::filesystem::create_directories(path.parent_path(), code);
    if (code) return failed(path.parent_path().string() + ": " + code.message());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file.content;
    if (!out.flush()) return failed(path.string() + ": cannot write the file");
    ++written;
  }
  for (const std::filesystem::path& folder : {outDir / packageName, outDir / "src"}) {
    // With an error code, a missing folder yields an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
      if (isGeneratedClassFile(entry.path()) && !current.contains(entry.path().lexically_normal()))
        std::filesystem::remove(entry.path(), code);
    }
  }
  return written;
}

}  // namespace uigen
