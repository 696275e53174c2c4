# `cmake --install build` puts the package under <prefix>/lib/zimzam, a `zimzam` launcher
# on the PATH, a desktop entry and the icon.
include(GNUInstallDirs)
set(ZIMZAM_INSTALL_PACKAGE ${CMAKE_INSTALL_LIBDIR}/zimzam/Zimzam)

install(PROGRAMS ${ZIMZAM_PACKAGE_DIR}/zimzam DESTINATION ${ZIMZAM_INSTALL_PACKAGE})
install(DIRECTORY ${ZIMZAM_PACKAGE_DIR}/Contents DESTINATION ${ZIMZAM_INSTALL_PACKAGE})

configure_file(${CMAKE_SOURCE_DIR}/cmake/zimzam-launcher.in ${CMAKE_BINARY_DIR}/zimzam-launcher @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/zimzam-launcher DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME zimzam)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/zimzam.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icon is drawn by the art generator into the build folder.
install(FILES ${CMAKE_BINARY_DIR}/icons/zimzam.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps OPTIONAL)
