# What `cmake --install` puts where in the prefix (cmake/layout.cmake): the programs, the shared
# layers and the offscreen module, the assets with the stamps of their UI packages, and a desktop
# entry with its icon.
install(TARGETS velmora velmora-gl-probe velmora-drive velmora-box RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS velmora_core desktop velmora_offscreen LIBRARY DESTINATION ${VELMORA_INSTALL_LIBDIR})
install(DIRECTORY assets/ DESTINATION ${VELMORA_INSTALL_DATADIR}/assets)

# Stamps hold the times of the package's files, so they are taken of the installed files, which a
# moved prefix keeps.
foreach(package UIVelmora DownLoad)
  install(CODE "
    set(data \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELMORA_INSTALL_DATADIR}\")
    message(STATUS \"Stamping: \${data}/package_stamps/${package}.stamps\")
    file(MAKE_DIRECTORY \"\${data}/package_stamps\")
    execute_process(COMMAND \"$<TARGET_FILE:package-stamps>\" \"\${data}/assets/ui/${package}\"
                            \"\${data}/package_stamps/${package}.stamps\" COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

install(FILES app/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELMORA_ICON_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
