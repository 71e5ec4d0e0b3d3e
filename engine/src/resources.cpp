/*
 * Maps resource names to ".json" files in one directory and loads them as text or parsed JSON.
 * Both loaders take their path from pathOf, which checks the name and the directory, and read
 * through readTextFile. Their failures surface as FatalError, whereas has answers false for a name
 * or directory that pathOf would refuse.
 */
#include "engine/resources.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/fatal_error.h"
#include "engine/regular_file.h"

namespace engine {

namespace {

bool isSafeName(const std::string& name) {
  // Separators and ".." could lead out of the directory, and a NUL would cut the path short as a C
  // string. A harmless "a..b" is refused too.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

std::string readTextFile(const std::filesystem::path& file) {
  FileError error = FileError::None;
  std::optional<std::string> text = readRegularFile(file, &error);
  if (!text) throw FatalError(std::string(describe(error)) + ": " + file.string());
  return std::move(*text);
}

Resources::Resources(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path Resources::pathOf(const std::string& name) const {
  if (!isSafeName(name)) {
    throw FatalError("refused resource name \"" + name + "\" in " + directory_.string());
  }
  std::filesystem::path file = name + ".json";
  // Joined to an empty directory, the file would be looked up in the working directory.
  if (directory_.empty()) {
    throw FatalError("no resource directory for " + file.string());
  }
  return directory_ / file;
}

bool Resources::has(const std::string& name) const {
  // Repeats the conditions of pathOf, which would otherwise throw below.
  if (!isSafeName(name) || directory_.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(pathOf(name), error);
}

std::string Resources::loadText(const std::string& name) const { return readTextFile(pathOf(name)); }

OrderedJson Resources::loadJson(const std::string& name) const {
  std::filesystem::path file = pathOf(name);
  std::optional<OrderedJson> value = parseJson(readTextFile(file));
  if (!value) throw FatalError("invalid JSON in " + file.string());
  return std::move(*value);
}

}  // namespace engine
