# Run with cmake -P at build time: writes OUT_DIR/member_table.h and member_table.cpp,
# a table with one entry per generated class of each package (its item, a creator, and
# its generated members with their declared types and bound objects), read from the
# generated class headers. The table is compiled once, in member_table.cpp.
# Arguments: -DOUT_DIR=<dir> -DPACKAGES=<Package>=<generated dir>;... (the namespace is the package name)
cmake_minimum_required(VERSION 3.25)

set(includes "")
set(class_tables "")
set(tables "")
foreach(entry IN LISTS PACKAGES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 package)
  list(GET parts 1 dir)
  file(GLOB headers "${dir}/${package}/UI_*.h")
  list(SORT headers)
  string(APPEND class_tables "const std::vector<ClassEntry>& ${package}Classes();\n")
  string(APPEND tables "const std::vector<ClassEntry>& ${package}Classes() {\n"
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

set(header "// Generated at build time by ui_package/member_table.cmake from the generated class headers. Do not edit.
#pragma once

#include <memory>
#include <vector>

#include \"ui/object.h\"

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

// Every generated class of the package, in the order of the class names.
${class_tables}
}  // namespace ui_package_tables
")

set(source "// Generated at build time by ui_package/member_table.cmake from the generated class headers. Do not edit.
#include \"ui_package_tables/member_table.h\"

${includes}
namespace ui_package_tables {

${tables}}  // namespace ui_package_tables
")

# Rewritten only when the text changes, so that nothing recompiles without need.
function(write_if_changed file content)
  set(old "")
  if(EXISTS "${file}")
    file(READ "${file}" old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE "${file}" "${content}")
  endif()
endfunction()
write_if_changed("${OUT_DIR}/member_table.h" "${header}")
write_if_changed("${OUT_DIR}/member_table.cpp" "${source}")
