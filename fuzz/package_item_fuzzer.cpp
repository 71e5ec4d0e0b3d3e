// The package loader on an item file of arbitrary bytes, in a small package
// beside two valid items: loading never crashes and reports what it refuses;
// an item it accepts is created and built.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "ui/format/package_loader.h"
#include "ui/ui.h"

namespace {

void write(const std::filesystem::path& file, const char* data, std::size_t size) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

void write(const std::filesystem::path& file, const std::string& text) {
  write(file, text.data(), text.size());
}

// The package folder, made once and removed at exit: package.json and the two
// fixed items; the fuzzed item is Main.json.
struct PackageFolder {
  PackageFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root = pattern;
    dir = root / "Fuzz";
    std::filesystem::create_directories(dir);
    write(dir / "package.json", R"({"name": "Fuzz", "id": "fuzz0001", "items": ["Main", "Part", "pic"]})");
    write(dir / "Part.json", R"({"id": "part01", "name": "Part", "kind": "button", "exported": true,
      "size": [10, 10], "controllers": [{"name": "button", "pages": ["up", "down"]}],
      "transitions": [{"name": "flash", "items": []}]})");
    write(dir / "pic.json", R"({"id": "pic001", "name": "pic", "kind": "image",
      "look": {"primitives": [{"shape": "text", "text": "x"}]}})");
  }
  ~PackageFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::filesystem::path root, dir;
};

const std::filesystem::path& packageDir() {
  static const PackageFolder folder;
  return folder.dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine* engine = [] {
    engine::Logger::instance().setStderrEnabled(false);
    return new engine::Engine();
  }();
  (void)engine;
  write(packageDir() / "Main.json", reinterpret_cast<const char*>(data), size);
  std::string error;
  auto package = ui::loadPackage(packageDir(), &error);
  if (!package) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  ui::Packages::addPackage(std::move(*package));
  for (const char* item : {"Main", "Part", "pic"}) {
    if (auto object = ui::Packages::createObject("Fuzz", item)) object->dispose();
  }
  ui::Packages::removeAll();
  return 0;
}
