// Generates one C++ class per exported component item of a UI package, their
// registration, the package's binder and its member table, from the package
// as the toolkit's loader reads it.
#pragma once

#include <filesystem>
#include <map>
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
  std::string className;  // "UI_" + item name: the class game code uses
  // The generated class: the class itself, or, when a hand-written class completes it, the form
  // className + "Form" that the hand-written class derives from.
  std::string generatedName;
  std::string completedIn;  // the header of the hand-written class that completes it, or empty
  std::string url;          // "ui://" + package id + item id
  std::string base;         // ui::Component, ui::Button, ui::Slider or ui::ProgressBar
  std::vector<Member> controllers;
  std::vector<Member> children;
  std::vector<Member> transitions;
  std::vector<std::string> childClasses;  // generated classes used by children, sorted
};

struct PackageModel {
  std::string name;
  std::string id;
  std::string nameSpace;
  std::vector<ClassModel> classes;  // ordinal order of URL text (the binder's order)
};

// Item name -> the header of the hand-written class UI_<Item> that completes its generated form.
using Completions = std::map<std::string, std::string>;

// Reads `packageDir` with the toolkit's package loader. `nameSpace` empty: the
// package name. Nullopt and a message naming the file and element on error.
std::optional<PackageModel> readPackageModel(const std::filesystem::path& packageDir,
                                             const std::string& nameSpace, const Completions& completions,
                                             std::string* error);

struct GeneratedFile {
  std::string path;  // relative to its output folder, e.g. "UITest/UI_Screen.h"
  std::string content;
};

// What uigen writes, in two folders: the classes (with their registration and
// member table) and the binder, which is compiled where the completing classes are.
struct GeneratedFiles {
  // Per class "<Package>/<generated name>.h"; "<Package>/<Package>Classes.h" (the completions and the
  // registration), "<Package>/<Package>MemberTable.h"; "src/classes<N>.cpp" (each a run of classes in
  // the binder's order), "src/member_table.cpp".
  std::vector<GeneratedFile> classes;
  // "<Package>/<Package>Binder.h", "src/binder.cpp".
  std::vector<GeneratedFile> binder;
};

GeneratedFiles generateFiles(const PackageModel& package, int chunks = 1);

// Writes each file under `outDir` unless it already has that content, and
// removes the stale class headers and sources of a previous run. Returns the
// number of files written, or nullopt with `error` set.
std::optional<int> writeFiles(const std::filesystem::path& outDir, const std::string& packageName,
                              const std::vector<GeneratedFile>& files, std::string* error);

// The command line: uigen --package DIR --out OUTDIR [--binder-out DIR] [--namespace NAME] [--chunks N]
// [--complete ITEM=HEADER]... [--stamp FILE]. Besides the files it writes OUTDIR/generated_files.cmake, the
// list of headers for the build, and with --stamp a depfile FILE.d of the package's files. Returns the
// process exit code.
int runCommandLine(const std::vector<std::string>& arguments);

}  // namespace uigen
