// The uigen command line.
#include <charconv>
#include <fstream>
#include <iostream>
#include <map>

#include "uigen/generator.h"

namespace uigen {

namespace {

constexpr const char* kUsage =
    "usage: uigen --package DIR --out OUTDIR [--members-dir DIR] [--namespace NAME] [--chunks N] [--stamp "
    "FILE]\n";

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& key = arguments[i];
    bool known = key == "--package" || key == "--out" || key == "--members-dir" || key == "--namespace" ||
                 key == "--chunks" || key == "--stamp";
    if (!known || i + 1 >= arguments.size()) {
      std::cerr << "uigen: bad argument " << key << "\n" << kUsage;
      return 2;
    }
    options[key] = arguments[i + 1];
  }
  if (!options.contains("--package") || !options.contains("--out")) {
    std::cerr << kUsage;
    return 2;
  }
  int chunks = 1;
  if (options.contains("--chunks")) {
    const std::string& text = options["--chunks"];
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), chunks);
    if (failure != std::errc() || end != text.data() + text.size() || chunks < 1) {
      std::cerr << "uigen: --chunks needs a whole number of at least 1\n" << kUsage;
      return 2;
    }
  }
  std::string error;
  auto model = readPackageModel(options["--package"], options["--namespace"], options["--members-dir"], &error);
  if (!model) {
    std::cerr << "uigen: " << error << "\n";
    return 1;
  }
  auto written = writeFiles(options["--out"], model->name, generateFiles(*model, chunks), &error);
  if (!written) {
    std::cerr << "uigen: " << error << "\n";
    return 1;
  }
  if (options.contains("--stamp")) {
    std::ofstream stamp(options["--stamp"], std::ios::trunc);
    stamp << model->classes.size() << " classes\n";
    if (!stamp.flush()) {
      std::cerr << "uigen: cannot write " << options["--stamp"] << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace uigen
