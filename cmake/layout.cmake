# Where the game's files lie, in the build tree and in an installed prefix. The programs find them
# relative to their own folder, so either can be moved:
#
#   installed prefix: bin/ (the programs), lib/velmora/ (the shared layers and the offscreen
#                     module), share/velmora/assets/ and share/velmora/package_stamps/
#   build tree:       app/ (the programs; tests/ and bench/ lie as deep), lib/velmora/ as in the
#                     prefix, package_stamps/, and the checkout's assets/
foreach(dir BINDIR LIBDIR DATADIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${dir} must be relative to the prefix, which can then move")
  endif()
endforeach()
set(VELMORA_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/velmora)
set(VELMORA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/velmora)

# Libraries are found relative to what loads them, by the same search path in the build tree as in
# the prefix: a path edited at install time would leave the build's padded with an empty entry, which
# the loader reads as the current folder.
set(VELMORA_BUILT_LIBDIR ${CMAKE_BINARY_DIR}/${VELMORA_INSTALL_LIBDIR})
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
file(RELATIVE_PATH bin_to_libdir /${CMAKE_INSTALL_BINDIR} /${VELMORA_INSTALL_LIBDIR})
file(RELATIVE_PATH built_to_libdir ${CMAKE_BINARY_DIR}/app ${VELMORA_BUILT_LIBDIR})
if(NOT bin_to_libdir STREQUAL built_to_libdir)
  message(FATAL_ERROR "CMAKE_INSTALL_BINDIR must lie as deep in the prefix as app/ in the build tree")
endif()
set(CMAKE_INSTALL_RPATH "$ORIGIN/${bin_to_libdir}")

# Every program and library binds the symbols it takes from others at start, which costs the driver
# less than binding them on first call, and keeps their tables read-only from then on.
target_link_options(velmora_flags INTERFACE LINKER:-z,now)

# A program built deeper than app/ finds the libraries from its own folder.
function(velmora_program_runpath target)
  file(RELATIVE_PATH to_libdir ${CMAKE_CURRENT_BINARY_DIR} ${VELMORA_BUILT_LIBDIR})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libdir}")
endfunction()

# A shared library or module built into lib/velmora/, beside the others, as they are installed.
function(velmora_beside_the_layers target)
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VELMORA_BUILT_LIBDIR} INSTALL_RPATH "$ORIGIN")
endfunction()

# A shared library of the game, libvelmora_<target>.so, that exports only `namespaces`
# (cmake/layer_exports.map.in).
function(velmora_shared_library target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME velmora_${target})
  velmora_beside_the_layers(${target})
  set(NAMESPACE_PATTERNS "")
  foreach(namespace ${ARGN})
    foreach(kind "" vtable?for? VTT?for? typeinfo?for? typeinfo?name?for? guard?variable?for?
                 non-virtual?thunk?to? virtual?thunk?to?)
      string(APPEND NAMESPACE_PATTERNS "      ${kind}${namespace}::*;\n")
    endforeach()
  endforeach()
  set(exports ${CMAKE_CURRENT_BINARY_DIR}/${target}_exports.map)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/layer_exports.map.in ${exports} @ONLY)
  target_link_options(${target} PRIVATE -Wl,--version-script=${exports})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${exports})
endfunction()

# libvelmora_core.so: the objects of the layers given after LAYERS (velmora_layer(... CORE)), which
# export NAMESPACES. Each layer keeps its own target and link list; the program and the offscreen
# module share the one library, which the loader maps and searches as one. Its calls, vtables and
# typeinfo bind within it when it is linked; only its variables (cmake/data_symbols.cmake) are
# left to the loader, as a program may hold a copy of them.
function(velmora_core_library)
  cmake_parse_arguments(arg "" "" "LAYERS;NAMESPACES" ${ARGN})
  add_library(velmora_core SHARED)
  list(TRANSFORM arg_LAYERS APPEND _objects)
  target_link_libraries(velmora_core PRIVATE ${arg_LAYERS})
  velmora_shared_library(velmora_core ${arg_NAMESPACES})
  set_target_properties(velmora_core PROPERTIES OUTPUT_NAME velmora_core)

  set(objects "")
  foreach(layer ${arg_LAYERS})
    list(APPEND objects $<TARGET_OBJECTS:${layer}>)
  endforeach()
  set(object_list ${CMAKE_CURRENT_BINARY_DIR}/velmora_core_objects.txt)
  file(GENERATE OUTPUT ${object_list} CONTENT "$<JOIN:${objects},\n>\n")
  set(variables ${CMAKE_CURRENT_BINARY_DIR}/velmora_core_variables.list)
  add_custom_command(OUTPUT ${variables}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJECTS=${object_list} -DOUTPUT=${variables}
            -P ${PROJECT_SOURCE_DIR}/cmake/data_symbols.cmake
    DEPENDS ${objects} ${object_list} ${PROJECT_SOURCE_DIR}/cmake/data_symbols.cmake
    COMMENT "Listing the variables of libvelmora_core.so"
    VERBATIM)
  target_sources(velmora_core PRIVATE ${variables})
  target_link_options(velmora_core PRIVATE -Wl,--dynamic-list=${variables})
  set_property(TARGET velmora_core APPEND PROPERTY LINK_DEPENDS ${variables})
endfunction()

# The paths a program takes from its own folder: "VELMORA_INSTALLED_*" in a prefix, "VELMORA_BUILT_*"
# in the build tree (compile definitions of `target`).
function(velmora_game_file_paths target)
  file(RELATIVE_PATH installed_data /${CMAKE_INSTALL_BINDIR} /${VELMORA_INSTALL_DATADIR})
  file(RELATIVE_PATH built_assets ${CMAKE_BINARY_DIR}/app ${PROJECT_SOURCE_DIR}/assets)
  target_compile_definitions(${target} PRIVATE
    VELMORA_INSTALLED_DATA="${installed_data}"
    VELMORA_INSTALLED_MODULE="${bin_to_libdir}/$<TARGET_FILE_NAME:velmora_offscreen>"
    VELMORA_BUILT_ASSETS="${built_assets}"
    VELMORA_BUILT_STAMPS="../package_stamps"
    VELMORA_BUILT_MODULE="${built_to_libdir}/$<TARGET_FILE_NAME:velmora_offscreen>")
endfunction()

# Writes the paths of every program, shared library and module of the build, one a line, into
# VELMORA_BUILT_BINARIES; called once every target is defined.
set(VELMORA_BUILT_BINARIES ${CMAKE_BINARY_DIR}/built_binaries.txt)
function(velmora_list_built_binaries)
  set(paths "")
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
        string(APPEND paths "$<TARGET_FILE:${target}>\n")
      endif()
    endforeach()
  endwhile()
  file(GENERATE OUTPUT ${VELMORA_BUILT_BINARIES} CONTENT "${paths}")
endfunction()
