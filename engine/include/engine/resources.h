// Text assets loaded by name: resource "X" is the file <directory>/X.json.
// Every failure is a FatalError naming the file.
#pragma once

#include <filesystem>
#include <string>

#include "engine/json.h"

namespace engine {

class Resources {
 public:
  // With no directory every load fails.
  explicit Resources(std::filesystem::path directory = {});

  const std::filesystem::path& directory() const { return directory_; }
  // Full path of a resource; throws FatalError for names with "/", "\\" or
  // "..", empty names, or when there is no directory.
  std::filesystem::path pathOf(const std::string& name) const;
  // True when the name is acceptable and its file is a readable regular file.
  bool has(const std::string& name) const;
  // Throws FatalError naming the full path when missing or unreadable.
  std::string loadText(const std::string& name) const;
  // As loadText, and also throws FatalError naming the file when it is not
  // valid JSON.
  OrderedJson loadJson(const std::string& name) const;

 private:
  std::filesystem::path directory_;
};

// Reads a whole file; throws FatalError naming the path when it is missing,
// not a regular file, or cannot be read.
std::string readTextFile(const std::filesystem::path& file);

}  // namespace engine
