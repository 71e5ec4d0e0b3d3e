# velmora_ui_package(TARGET <lib> PACKAGE_DIR <dir> [MEMBERS_DIR <dir>] [NAMESPACE <name>]
#                    [CHUNKS <n>] [SOURCES <hand-written .cpp>...])
# Generates the classes and the binder of a UI package with uigen at build time
# and builds them (plus SOURCES) into the static library <lib>, linking `ui`.
# The classes are defined in CHUNKS sources (default 1) that compile in parallel.
# Generated headers are included as "<Package>/UI_<Item>.h"; hand-written members
# live in MEMBERS_DIR/<Package>/UI_<Item>.members.h.
#
# The package is also checked whole with package-stamps, whose stamps
# (${CMAKE_BINARY_DIR}/package_stamps/<Package>.stamps) let the game read its
# unchanged files item by item (ui::PackageStamps), from the items compiled
# beside them (<Package>.items). The folder itself is a dependency: the stamps
# hold its time, which any file added to it or removed from it changes.
#
# The list of generated files depends on which items are exported, so the JSON
# files are read at configure time and every change to them re-runs CMake.
function(velmora_ui_package)
  cmake_parse_arguments(arg "" "TARGET;PACKAGE_DIR;MEMBERS_DIR;NAMESPACE;CHUNKS" "SOURCES" ${ARGN})
  if(NOT arg_TARGET OR NOT arg_PACKAGE_DIR)
    message(FATAL_ERROR "velmora_ui_package: TARGET and PACKAGE_DIR are required")
  endif()
  if(NOT arg_CHUNKS)
    set(arg_CHUNKS 1)
  endif()
  set(package_file ${arg_PACKAGE_DIR}/package.json)
  file(GLOB json_files CONFIGURE_DEPENDS ${arg_PACKAGE_DIR}/*.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json_files})

  file(READ ${package_file} package_text)
  string(JSON package GET "${package_text}" name)
  string(JSON item_count LENGTH "${package_text}" items)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}_generated)
  set(generated_sources)
  set(generated_files)
  if(item_count GREATER 0)
    math(EXPR last "${item_count} - 1")
    foreach(i RANGE ${last})
      string(JSON item GET "${package_text}" items ${i})
      set(item_file ${arg_PACKAGE_DIR}/${item}.json)
      if(NOT EXISTS ${item_file})
        continue()  # uigen reports it at build time
      endif()
      file(READ ${item_file} item_text)
      string(JSON exported ERROR_VARIABLE no_exported GET "${item_text}" exported)
      string(JSON kind ERROR_VARIABLE no_kind GET "${item_text}" kind)
      if(NOT no_exported AND NOT no_kind AND exported AND kind MATCHES "^(component|button|slider|progressBar)$")
        list(APPEND generated_files ${out_dir}/${package}/UI_${item}.h)
      endif()
    endforeach()
  endif()
  math(EXPR last_chunk "${arg_CHUNKS} - 1")
  foreach(chunk RANGE ${last_chunk})
    list(APPEND generated_sources ${out_dir}/${package}/${package}Classes${chunk}.cpp)
    list(APPEND generated_files ${out_dir}/${package}/${package}Classes${chunk}.cpp)
  endforeach()
  list(APPEND generated_sources ${out_dir}/${package}/${package}Binder.cpp)
  list(APPEND generated_files ${out_dir}/${package}/${package}Binder.h ${out_dir}/${package}/${package}Binder.cpp)

  set(uigen_arguments --package ${arg_PACKAGE_DIR} --out ${out_dir} --chunks ${arg_CHUNKS})
  set(member_files)
  if(arg_MEMBERS_DIR)
    list(APPEND uigen_arguments --members-dir ${arg_MEMBERS_DIR})
    file(GLOB member_files CONFIGURE_DEPENDS ${arg_MEMBERS_DIR}/${package}/*.members.h)
  endif()
  if(arg_NAMESPACE)
    list(APPEND uigen_arguments --namespace ${arg_NAMESPACE})
  endif()
  set(stamp ${out_dir}/${package}.stamp)
  # Files are rewritten only when their content changes; the stamp always is.
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${generated_files}
    COMMAND uigen ${uigen_arguments} --stamp ${stamp}
    DEPENDS uigen ${json_files} ${member_files}
    COMMENT "Generating the classes of UI package ${package}"
    VERBATIM)

  set(checked ${CMAKE_BINARY_DIR}/package_stamps/${package}.stamps)
  add_custom_command(
    OUTPUT ${checked} ${CMAKE_BINARY_DIR}/package_stamps/${package}.items
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package_stamps
    COMMAND package-stamps ${arg_PACKAGE_DIR} ${checked}
    DEPENDS package-stamps ${json_files} ${arg_PACKAGE_DIR}
    COMMENT "Checking UI package ${package}"
    VERBATIM)

  add_library(${arg_TARGET} STATIC ${generated_sources} ${arg_SOURCES} ${stamp} ${checked})
  target_include_directories(${arg_TARGET} PUBLIC ${out_dir})
  if(arg_MEMBERS_DIR)
    target_include_directories(${arg_TARGET} PUBLIC ${arg_MEMBERS_DIR})
  endif()
  target_link_libraries(${arg_TARGET} PUBLIC ui velmora_flags)
endfunction()
