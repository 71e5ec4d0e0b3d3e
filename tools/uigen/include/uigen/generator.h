// Generates one C++ class per exported component item of a UI package and the
// package's binder, reading the package's JSON files directly.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace uigen {

// One generated member: "m_" + element name, and its C++ type.
struct Member {
  std::string name;
  std::string type;
  int index = 0;  // index in its group (page selectors, children, transitions)
};

struct ClassModel {
  std::string itemName;
  std::string itemId;
  std::string className;  // "UI_" + item name
  std::string url;        // "ui://" + package id + item id
  std::string base;       // ui::Component, ui::Button, ui::Slider or ui::ProgressBar
  std::vector<Member> controllers;
  std::vector<Member> children;
  std::vector<Member> transitions;
  std::vector<std::string> childClasses;  // generated classes used by children, sorted
  bool hasMembersFile = false;
};

struct PackageModel {
  std::string name;
  std::string id;
  std::string nameSpace;
  std::vector<ClassModel> classes;  // ordinal order of URL text (the binder's order)
};

// Reads `packageDir` (package.json + item files). `nameSpace` empty: the package
// name. `membersDir` (may be empty) holds "<Package>/UI_<Item>.members.h" files.
// Nullopt and a message naming the file and element on error.
std::optional<PackageModel> readPackageModel(const std::filesystem::path& packageDir, const std::string& nameSpace,
                                             const std::filesystem::path& membersDir, std::string* error);

struct GeneratedFile {
  std::string path;  // relative to the output folder, e.g. "UITest/UI_Screen.h"
  std::string content;
};

// The classes' headers, their definitions in `chunks` sources ("<Package>Classes<N>.cpp",
// each a run of classes in the binder's order), then the binder's header and source.
std::vector<GeneratedFile> generateFiles(const PackageModel& package, int chunks = 1);

// Writes each file under `outDir` unless it already has that content, and
// removes stale class headers and sources of the package folder. Returns the
// number of files written, or nullopt with `error` set.
std::optional<int> writeFiles(const std::filesystem::path& outDir, const std::string& packageName,
                              const std::vector<GeneratedFile>& files, std::string* error);

// The command line: uigen --package DIR --out OUTDIR [--members-dir DIR]
// [--namespace NAME] [--chunks N] [--stamp FILE]. Returns the process exit code.
int runCommandLine(const std::vector<std::string>& arguments);

}  // namespace uigen
