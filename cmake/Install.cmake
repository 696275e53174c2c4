# `cmake --install build` and `make package` lay the game out as Debian lays out games:
#   games/zimzam                      the command, a link to the program
#   lib/games/zimzam/zimzam           the program; its Contents/Resources is a link to
#   share/games/zimzam/               the pictures, sounds and music
#   share/locale/*/LC_MESSAGES/       the translations
# and the desktop entry, icons, software-centre record, manual page and copyright notice
# in their usual places. The program finds its resources and translations from its own
# path, whatever the prefix. The version everywhere is the project's VERSION.

set(ZIMZAM_GAME_DIR lib/games/zimzam)
set(ZIMZAM_SHARE_DIR share/games/zimzam)
set(ZIMZAM_STAGE ${CMAKE_BINARY_DIR}/install-extras)
file(MAKE_DIRECTORY ${ZIMZAM_STAGE})
# Relative links, so the tree works under any prefix and unpacked anywhere.
file(CREATE_LINK ../lib/games/zimzam/zimzam ${ZIMZAM_STAGE}/zimzam SYMBOLIC)
file(CREATE_LINK ../../../../${ZIMZAM_SHARE_DIR} ${ZIMZAM_STAGE}/Resources SYMBOLIC)
configure_file(${CMAKE_SOURCE_DIR}/cmake/${ZIMZAM_APP_ID}.metainfo.xml.in
               ${ZIMZAM_STAGE}/template/${ZIMZAM_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/zimzam.6.in ${ZIMZAM_STAGE}/zimzam.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/changelog.in ${ZIMZAM_STAGE}/changelog @ONLY)

# The desktop entry and the software-centre record in every language, from the same .po
# files as the program's own texts.
set(ZIMZAM_PO_FILES ${ZIMZAM_LANGUAGES})
list(TRANSFORM ZIMZAM_PO_FILES PREPEND ${CMAKE_SOURCE_DIR}/po/)
list(TRANSFORM ZIMZAM_PO_FILES APPEND .po)
add_custom_command(OUTPUT ${ZIMZAM_STAGE}/${ZIMZAM_APP_ID}.desktop
  COMMAND ${MSGFMT_PROGRAM} --desktop --template=${CMAKE_SOURCE_DIR}/cmake/${ZIMZAM_APP_ID}.desktop.in
          -d ${CMAKE_SOURCE_DIR}/po -o ${ZIMZAM_STAGE}/${ZIMZAM_APP_ID}.desktop
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/${ZIMZAM_APP_ID}.desktop.in ${ZIMZAM_PO_FILES} ${CMAKE_SOURCE_DIR}/po/LINGUAS)
add_custom_command(OUTPUT ${ZIMZAM_STAGE}/${ZIMZAM_APP_ID}.metainfo.xml
  COMMAND ${MSGFMT_PROGRAM} --xml --template=${ZIMZAM_STAGE}/template/${ZIMZAM_APP_ID}.metainfo.xml
          -d ${CMAKE_SOURCE_DIR}/po -o ${ZIMZAM_STAGE}/${ZIMZAM_APP_ID}.metainfo.xml
  DEPENDS ${ZIMZAM_STAGE}/template/${ZIMZAM_APP_ID}.metainfo.xml ${ZIMZAM_PO_FILES} ${CMAKE_SOURCE_DIR}/po/LINGUAS)

# Manual page and changelog are installed compressed, without a time stamp inside.
add_custom_command(OUTPUT ${ZIMZAM_STAGE}/zimzam.6.gz
  COMMAND gzip -9nc ${ZIMZAM_STAGE}/zimzam.6 > ${ZIMZAM_STAGE}/zimzam.6.gz
  DEPENDS ${ZIMZAM_STAGE}/zimzam.6)
add_custom_command(OUTPUT ${ZIMZAM_STAGE}/changelog.gz
  COMMAND gzip -9nc ${ZIMZAM_STAGE}/changelog > ${ZIMZAM_STAGE}/changelog.gz
  DEPENDS ${ZIMZAM_STAGE}/changelog)
add_custom_target(zimzam_install_extras ALL DEPENDS
  ${ZIMZAM_STAGE}/zimzam.6.gz ${ZIMZAM_STAGE}/changelog.gz
  ${ZIMZAM_STAGE}/${ZIMZAM_APP_ID}.desktop ${ZIMZAM_STAGE}/${ZIMZAM_APP_ID}.metainfo.xml)

# As a target, so that `--strip` and the package strip it.
install(TARGETS zimzam RUNTIME DESTINATION ${ZIMZAM_GAME_DIR})
install(FILES ${ZIMZAM_STAGE}/Resources DESTINATION ${ZIMZAM_GAME_DIR}/Contents)
# The translations go where every program's do, not among the resources.
install(DIRECTORY ${ZIMZAM_RESOURCES_DIR}/ DESTINATION ${ZIMZAM_SHARE_DIR} PATTERN ".*" EXCLUDE
        PATTERN locale EXCLUDE)
foreach(language ${ZIMZAM_LANGUAGES})
  install(FILES ${ZIMZAM_RESOURCES_DIR}/locale/${language}/LC_MESSAGES/zimzam.mo
          DESTINATION share/locale/${language}/LC_MESSAGES)
endforeach()
install(FILES ${ZIMZAM_STAGE}/zimzam DESTINATION games)
install(FILES ${ZIMZAM_STAGE}/${ZIMZAM_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${ZIMZAM_STAGE}/${ZIMZAM_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${ZIMZAM_ICON_DIR} DESTINATION share/icons)
install(FILES ${ZIMZAM_STAGE}/zimzam.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/copyright ${ZIMZAM_STAGE}/changelog.gz DESTINATION share/doc/zimzam)
# A commented settings file for grown-ups to copy to /etc/xdg/zimzam/ or ~/.config/zimzam/.
install(FILES ${CMAKE_SOURCE_DIR}/cmake/settings.ini DESTINATION share/doc/zimzam/examples)

# `make package`: the Debian package, its dependencies worked out by dpkg-shlibdeps from
# the libraries the program links, the program stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zimzam)
set(CPACK_PACKAGE_VENDOR "The Zimzam developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Little Lantern Games <zimzam@littlelantern.games>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "creative play for young children")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zimzam is a calm, creative play program for children of four to eight.
Behind a picture menu wait a board of glowing pegs to paint with and a
builder of wonky monsters. There are no adverts, purchases, accounts or
network use; boards, monsters and settings are kept in the home folder.
The grown-ups' side speaks English, German, French, Spanish, Italian,
Brazilian Portuguese and Arabic.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# On Wayland a window's title bar and close box are drawn by libdecor's plugin, which SDL
# loads at run time: nothing links it, so it is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libdecor-0-plugin-1-cairo | libdecor-0-plugin-1")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/artifacts/package)
include(CPack)
