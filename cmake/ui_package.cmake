# velmora_ui_package(TARGET <lib> PACKAGE_DIR <dir> [NAMESPACE <name>] [CHUNKS <n>] [CORE]
#                    [COMPLETE <Item> <header>...] [BINDER_ELSEWHERE] [SOURCES <hand-written .cpp>...])
# Generates the classes of a UI package with uigen at build time and builds them (plus SOURCES) into
# the static library <lib>, linking `ui`, and their member table, for tests, into <lib>_member_table.
# CORE builds them into libvelmora_core.so instead, as a layer of it (velmora_core_objects): the
# link list is then <lib>_objects', which links `ui_objects`.
# The classes are defined in CHUNKS sources (default 1) that compile in parallel. Generated headers
# are included as "<Package>/UI_<Item>.h"; an item named in COMPLETE is generated as the form
# UI_<Item>Form ("<Package>/UI_<Item>Form.h"), which the hand-written class UI_<Item>, declared in
# <header>, derives from and completes. The binder "<Package>/<Package>Binder.h" registers every class,
# each form as the class that completes it; it is built into <lib>, or, with BINDER_ELSEWHERE, into
# the library that velmora_ui_package_binder() names: the layer that holds the completing classes.
#
# The package is also checked whole with package-stamps, whose stamps
# (${CMAKE_BINARY_DIR}/package_stamps/<folder name>.stamps) let the game read its
# unchanged files item by item (ui::PackageFolder), from the items compiled
# beside them (<folder name>.items).
#
# CMake reads no package file: both tools write a depfile of the package folder and its JSON files,
# and uigen writes the list of the headers it writes (<lib>_generated/generated_files.cmake), which is
# read here so that the build knows which command makes them. The list changes only when the set of
# classes does; the next build then runs CMake again (a new build tree, once, after its first build).
function(velmora_ui_package)
  cmake_parse_arguments(arg "BINDER_ELSEWHERE;CORE" "TARGET;PACKAGE_DIR;NAMESPACE;CHUNKS" "COMPLETE;SOURCES" ${ARGN})
  if(NOT arg_TARGET OR NOT arg_PACKAGE_DIR)
    message(FATAL_ERROR "velmora_ui_package: TARGET and PACKAGE_DIR are required")
  endif()
  if(NOT arg_CHUNKS)
    set(arg_CHUNKS 1)
  endif()
  get_filename_component(folder ${arg_PACKAGE_DIR} NAME)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}_generated)
  set(binder_dir ${out_dir})
  if(arg_BINDER_ELSEWHERE)
    set(binder_dir ${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}_binder)
  endif()

  set(class_sources)
  math(EXPR last_chunk "${arg_CHUNKS} - 1")
  foreach(chunk RANGE ${last_chunk})
    list(APPEND class_sources ${out_dir}/src/classes${chunk}.cpp)
  endforeach()
  set(member_table_source ${out_dir}/src/member_table.cpp)
  set(binder_source ${binder_dir}/src/binder.cpp)
  # Empty in a new build tree, until the first build writes it.
  set(header_list ${out_dir}/generated_files.cmake)
  file(MAKE_DIRECTORY ${out_dir})
  file(TOUCH ${header_list})
  set(uigen_headers)
  include(${header_list})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header_list})

  set(uigen_arguments --package ${arg_PACKAGE_DIR} --out ${out_dir} --binder-out ${binder_dir}
                      --chunks ${arg_CHUNKS})
  if(arg_NAMESPACE)
    list(APPEND uigen_arguments --namespace ${arg_NAMESPACE})
  endif()
  list(LENGTH arg_COMPLETE completed_count)
  if(completed_count GREATER 0)
    math(EXPR last "${completed_count} - 1")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR j "${i} + 1")
      list(GET arg_COMPLETE ${i} item)
      list(GET arg_COMPLETE ${j} header)
      list(APPEND uigen_arguments --complete ${item}=${header})
    endforeach()
  endif()
  set(stamp ${out_dir}/classes.stamp)
  # Files are rewritten only when their content changes; the stamp always is.
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${class_sources} ${member_table_source} ${binder_source} ${uigen_headers}
    COMMAND uigen ${uigen_arguments} --stamp ${stamp}
    DEPENDS uigen
    DEPFILE ${stamp}.d
    COMMENT "Generating the classes of UI package ${folder}"
    VERBATIM)

  set(checked ${CMAKE_BINARY_DIR}/package_stamps/${folder}.stamps)
  add_custom_command(
    OUTPUT ${checked} ${CMAKE_BINARY_DIR}/package_stamps/${folder}.items
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package_stamps
    COMMAND package-stamps ${arg_PACKAGE_DIR} ${checked}
    DEPENDS package-stamps
    DEPFILE ${checked}.d
    COMMENT "Checking UI package ${folder}"
    VERBATIM)

  set(sources ${class_sources} ${arg_SOURCES} ${stamp} ${checked})
  if(arg_CORE)
    set(classes ${arg_TARGET}_objects)
    velmora_core_objects(${arg_TARGET} ${sources})
    target_link_libraries(${classes} PUBLIC ui_objects velmora_flags)
  else()
    set(classes ${arg_TARGET})
    add_library(${classes} STATIC ${sources})
    target_link_libraries(${classes} PUBLIC ui velmora_flags)
  endif()
  target_include_directories(${classes} PUBLIC ${out_dir})
  if(arg_BINDER_ELSEWHERE)
    set_property(TARGET ${arg_TARGET} PROPERTY VELMORA_BINDER_SOURCE ${binder_source})
    set_property(TARGET ${arg_TARGET} PROPERTY VELMORA_BINDER_DIR ${binder_dir})
  else()
    target_sources(${classes} PRIVATE ${binder_source})
  endif()

  add_library(${arg_TARGET}_member_table STATIC ${member_table_source})
  target_link_libraries(${arg_TARGET}_member_table PUBLIC ${arg_TARGET})
endfunction()

# velmora_ui_package_binder(TARGET <lib> PACKAGE <package lib>)
# Builds the binder of a package made with BINDER_ELSEWHERE into <lib> (a layer's target that
# compiles, `<layer>_objects` in the core library), which defines the classes that complete the
# package's forms (or links the libraries that do).
function(velmora_ui_package_binder)
  cmake_parse_arguments(arg "" "TARGET;PACKAGE" "" ${ARGN})
  get_target_property(source ${arg_PACKAGE} VELMORA_BINDER_SOURCE)
  get_target_property(dir ${arg_PACKAGE} VELMORA_BINDER_DIR)
  target_sources(${arg_TARGET} PRIVATE ${source})
  target_include_directories(${arg_TARGET} PUBLIC ${dir})
endfunction()
