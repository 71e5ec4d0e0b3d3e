# Run with cmake -P at build time: writes OUT, a header with one entry per generated
# class of each package (its item, a creator, and its generated members with their
# declared types and bound objects), read from the generated class headers.
# Arguments: -DOUT=<file> -DPACKAGES=<Package>=<generated dir>;... (the namespace is the package name)
cmake_minimum_required(VERSION 3.25)

set(includes "")
set(tables "")
foreach(entry IN LISTS PACKAGES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 package)
  list(GET parts 1 dir)
  file(GLOB headers "${dir}/${package}/UI_*.h")
  list(SORT headers)
  string(APPEND tables "inline const std::vector<ClassEntry>& ${package}Classes() {\n"
                       "  static const std::vector<ClassEntry> table = {\n")
  foreach(header IN LISTS headers)
    get_filename_component(class_name "${header}" NAME_WE)
    string(REGEX REPLACE "^UI_" "" item_name "${class_name}")
    string(APPEND includes "#include \"${package}/${class_name}.h\"\n")
    file(READ "${header}" text)
    string(REGEX MATCHALL "std::shared_ptr<[A-Za-z0-9_:]+> m_[A-Za-z0-9_]+" declarations "${text}")
    set(members "")
    foreach(declaration IN LISTS declarations)
      string(REGEX MATCH "std::shared_ptr<([A-Za-z0-9_:]+)> (m_[A-Za-z0-9_]+)" matched "${declaration}")
      string(APPEND members "          {\"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_1}\", c->${CMAKE_MATCH_2}.get()},\n")
    endforeach()
    string(APPEND tables
      "      {\"${item_name}\", \"${class_name}\",\n"
      "       []() -> std::shared_ptr<ui::Object> { return ${package}::${class_name}::CreateInstance(); },\n"
      "       [](const ui::Object& object) {\n"
      "         const auto* c = dynamic_cast<const ${package}::${class_name}*>(&object);\n"
      "         if (!c) return std::vector<BoundMember>{};\n"
      "         return std::vector<BoundMember>{\n${members}         };\n"
      "       }},\n")
  endforeach()
  string(APPEND tables "  };\n  return table;\n}\n\n")
endforeach()

set(content "// Generated at build time by ui_package/member_table.cmake from the generated class headers. Do not edit.
#pragma once

#include <memory>
#include <vector>

#include \"ui/ui.h\"
${includes}
namespace ui_package_tables {

// A generated member: its name, its declared type and the object it holds.
struct BoundMember {
  const char* name;
  const char* type;
  const void* object;
};

// A generated class: its item, CreateInstance, and its members in declaration order
// (empty when the object is not of the class).
struct ClassEntry {
  const char* item;
  const char* className;
  std::shared_ptr<ui::Object> (*create)();
  std::vector<BoundMember> (*members)(const ui::Object&);
};

${tables}}  // namespace ui_package_tables
")

set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUT}" "${content}")
endif()
