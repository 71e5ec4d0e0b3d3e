// The headless driver: the game on the virtual clock, driven by a script.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/monkey.h"
#include "engine/fatal_error.h"

namespace {

// A fresh data folder for a run without --data-dir, removed at exit.
class TemporaryDataDir {
 public:
  // The random number in the name keeps runs started at the same time in folders of their own, and
  // create_directories throws if the folder cannot be made.
  TemporaryDataDir() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() / ("velmora-drive-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TemporaryDataDir() {
    std::error_code ignored;
    // The error_code overload does not throw on a file that cannot be removed, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), true, error);
  if (!options) {
    std::fprintf(stderr, "velmora-drive: %s\n%s", error.c_str(), app::usage(true).c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::usage(true).c_str(), stdout);
    return 0;
  }
  std::ifstream script;
  if (!options->monkey) {
    std::error_code ignored;
    // On Linux a file stream can open a folder and fail only on the first read, so a folder is
    // refused by name before the open.
    if (std::filesystem::is_directory(options->script, ignored)) {
      std::fprintf(stderr, "velmora-drive: SCRIPT is a folder: %s\n%s", options->script.c_str(),
                   app::usage(true).c_str());
      return 2;
    }
    script.open(options->script);
    if (!script) {
      std::fprintf(stderr, "velmora-drive: cannot read %s\n", options->script.c_str());
      return 2;
    }
  }
  // Declared outside the try block so that it outlives the session: the folder goes only after the
  // session has closed its files there.
  std::optional<TemporaryDataDir> temporary;
  if (!options->dataDir) {
    temporary.emplace();
    options->dataDir = temporary->path();
  }
  try {
    app::GameSession session(*options, true);
    // The monkey takes its events from the seed, so the script stream stays unopened on this path.
    if (options->monkey) return app::Monkey(session, options->seed, std::cout).run(*options->monkey);
    app::Driver driver(session, std::cout);
    return driver.run(script);
  } catch (const engine::FatalError& fatal) {
    std::fprintf(stderr, "velmora-drive: %s\n", fatal.what());
    return 1;
  }
}
