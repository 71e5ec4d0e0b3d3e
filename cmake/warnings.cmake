# Warning and sanitizer flags shared by every target of the project.
add_library(velmora_flags INTERFACE)
target_compile_options(velmora_flags INTERFACE -Wall -Wextra -Wpedantic)
if(VELMORA_WERROR)
  target_compile_options(velmora_flags INTERFACE -Werror)
endif()
if(VELMORA_SANITIZE)
  target_compile_options(velmora_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(velmora_flags INTERFACE -fsanitize=address,undefined)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_definitions(velmora_flags INTERFACE VELMORA_DEBUG_BUILD=1)
endif()

# A layer built into libvelmora_core.so (velmora_core_library): its objects, the target
# `name`_objects, which takes the layer's link list (other layers' `<layer>_objects`), and `name`,
# which the programs, modules and tests link: the layer's headers and the core library.
function(velmora_core_objects name)
  add_library(${name}_objects OBJECT ${ARGN})
  set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # Calls within a library need not go through its symbol table.
  target_compile_options(${name}_objects PRIVATE -fno-semantic-interposition)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}_objects velmora_core)
endfunction()

# Adds a library made of every source under DIR/src (less those given after EXCLUDE, relative to
# DIR), with public headers in DIR/include. SHARED makes it a shared library (libvelmora_<name>.so)
# exporting only its namespace, for a layer that the offscreen module and the program that loads it
# both use: one copy of it in a process. CORE puts its objects into libvelmora_core.so
# (velmora_core_objects).
function(velmora_layer name)
  cmake_parse_arguments(arg "SHARED;CORE" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  foreach(excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "velmora_layer(${name}): no sources in ${CMAKE_CURRENT_SOURCE_DIR}/src")
  endif()
  set(layer ${name})
  if(arg_CORE)
    set(layer ${name}_objects)
    velmora_core_objects(${name} ${sources})
  elseif(arg_SHARED)
    add_library(${name} SHARED ${sources})
    velmora_shared_library(${name} ${name})
    # Calls within a library need not go through its symbol table.
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${layer} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${layer} PUBLIC velmora_flags)
endfunction()
