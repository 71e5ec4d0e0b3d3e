// The uigen command line.
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <map>

#include "ui/format/package_stamps.h"
#include "uigen/generator.h"

namespace uigen {

namespace {

// Turns the argument list into one generator run: parse the options, read the package into a
// model, generate the files in memory, then write them. No output is written before the model has
// been read, and the stamp comes last, so a run that fails earlier leaves the old stamp in place.
// The exit code is 2 for bad arguments and 1 when reading or writing fails.
constexpr const char* kUsage =
    "usage: uigen --package DIR --out OUTDIR [--binder-out DIR] [--namespace NAME] [--chunks N]\n"
    "             [--complete ITEM=HEADER]... [--stamp FILE]\n";

// Each of these takes a value, as the parser advances by two arguments at a time; a flag without a
// value would not fit.
const char* const kOptions[] = {"--package", "--out",      "--binder-out", "--namespace",
                                "--chunks",  "--complete", "--stamp"};

// The headers written, for the build (which reads no package file): a CMake list of absolute paths.
GeneratedFile headerList(const PackageModel& package, const std::filesystem::path& outDir,
                         const std::filesystem::path& binderDir, const GeneratedFiles& files) {
  std::string text = "# Written by uigen: the headers it writes for the UI package " + package.name + ".\n";
  text += "set(uigen_headers\n";
  // The pairs hold pointers, so neither file list is copied.
  for (const auto& [dir, group] :
       {std::pair{&outDir, &files.classes}, std::pair{&binderDir, &files.binder}}) {
    for (const GeneratedFile& file : *group) {
      if (file.path.ends_with(".h"))
        text += "  \"" + (std::filesystem::absolute(*dir) / file.path).string() + "\"\n";
    }
  }
  return {"generated_files.cmake", text + ")\n"};
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> options;
  Completions completions;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& key = arguments[i];
    const bool known = std::find(std::begin(kOptions), std::end(kOptions), key) != std::end(kOptions);
    // Also catches a known option at the end of the line with no value after it.
    if (!known || i + 1 >= arguments.size()) {
      std::cerr << "uigen: bad argument " << key << "\n" << kUsage;
      return 2;
    }
    const std::string& value = arguments[i + 1];
    if (key == "--complete") {
      const std::size_t equals = value.find('=');
      // Both sides must be non-empty. The split is at the first '=', so a header path may itself
      // contain one.
      if (equals == std::string::npos || equals == 0 || equals + 1 == value.size()) {
        std::cerr << "uigen: --complete needs ITEM=HEADER, not " << value << "\n" << kUsage;
        return 2;
      }
      completions[value.substr(0, equals)] = value.substr(equals + 1);
      continue;
    }
    options[key] = value;
  }
  if (!options.contains("--package") || !options.contains("--out")) {
    std::cerr << kUsage;
    return 2;
  }
  int chunks = 1;
  if (options.contains("--chunks")) {
    const std::string& text = options["--chunks"];
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), chunks);
    // from_chars stops at the first character that is not part of the number, so "4x" parses as 4
    // and only the comparison of `end` rejects it.
    if (failure != std::errc() || end != text.data() + text.size() || chunks < 1) {
      std::cerr << "uigen: --chunks needs a whole number of at least 1\n" << kUsage;
      return 2;
    }
  }
  const std::filesystem::path packageDir = options["--package"];
  const std::filesystem::path outDir = options["--out"];
  const std::filesystem::path binderDir =
      options.contains("--binder-out") ? options["--binder-out"] : outDir.string();
  std::string error;
  // Indexing creates an empty string when the option was not given, which readPackageModel takes
  // as the package's own name.
  auto model = readPackageModel(packageDir, options["--namespace"], completions, &error);
  if (!model) {
    std::cerr << "uigen: " << error << "\n";
    return 1;
  }
  GeneratedFiles files = generateFiles(*model, chunks);
  // Must come before the binder files are merged into files.classes, or their headers would be
  // listed twice.
  files.classes.push_back(headerList(*model, outDir, binderDir, files));
  bool written = false;
  // One folder needs a single writeFiles call: a second call with only the binder files would take
  // the class files just written for stale ones and delete them.
  if (std::filesystem::absolute(binderDir).lexically_normal() ==
      std::filesystem::absolute(outDir).lexically_normal()) {
    files.classes.insert(files.classes.end(), files.binder.begin(), files.binder.end());
    written = writeFiles(outDir, model->name, files.classes, &error).has_value();
  } else {
    written = writeFiles(outDir, model->name, files.classes, &error) &&
              writeFiles(binderDir, model->name, files.binder, &error);
  }
  if (!written) {
    std::cerr << "uigen: " << error << "\n";
    return 1;
  }
  if (options.contains("--stamp")) {
    const std::string& stamp = options["--stamp"];
    std::ofstream out(stamp, std::ios::trunc);
    out << model->classes.size() << " classes\n";
    if (!out.flush()) error = stamp + ": cannot write the file";
    if (!error.empty() || !ui::writePackageDepfile(stamp + ".d", stamp, packageDir, &error)) {
      std::cerr << "uigen: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace uigen
