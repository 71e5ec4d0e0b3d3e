// package-stamps PACKAGE_DIR STAMPS_FILE: loads the UI package in PACKAGE_DIR
// whole and, when it is sound, writes what its files are now to STAMPS_FILE,
// its items, compiled, beside it, and STAMPS_FILE.d, the depfile of the
// package's files for the build; otherwise prints the loader's message and
// exits with status 1.
#include <iostream>
#include <string>

#include "ui/format/package_stamps.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: package-stamps PACKAGE_DIR STAMPS_FILE\n";
    return 2;
  }
  const std::string stamps = argv[2];
  std::string error;
  if (!ui::writePackageStamps(argv[1], stamps, &error) ||
      !ui::writePackageDepfile(stamps + ".d", stamps, argv[1], &error)) {
    std::cerr << "package-stamps: " << error << "\n";
    return 1;
  }
  return 0;
}
