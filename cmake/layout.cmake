# Where the game's files lie, in the build tree and in an installed prefix. The programs find them
# relative to their own folder, so either can be moved:
#
#   installed prefix: bin/ (the programs), lib/velmora/ (the shared layers and the offscreen
#                     module), share/velmora/assets/ and share/velmora/package_stamps/
#   build tree:       app/ (the programs; tests/ and bench/ lie as deep), desktop/ (the module),
#                     package_stamps/, and the checkout's assets/
foreach(dir BINDIR LIBDIR DATADIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${dir} must be relative to the prefix, which can then move")
  endif()
endforeach()
set(VELMORA_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/velmora)
set(VELMORA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/velmora)

# Libraries are found relative to what loads them, in the build tree as in the prefix.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
file(RELATIVE_PATH bin_to_libdir /${CMAKE_INSTALL_BINDIR} /${VELMORA_INSTALL_LIBDIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN/${bin_to_libdir}")

# The shared layers and the module lie side by side once installed, and are named for the game.
function(velmora_shared_library target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME velmora_${target} INSTALL_RPATH "$ORIGIN")
  # Calls within a library need not go through its symbol table.
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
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
    VELMORA_BUILT_MODULE="../desktop/$<TARGET_FILE_NAME:velmora_offscreen>")
endfunction()
