# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` lays out under the prefix:
#   lib/tryngo/Tryngo, Tryngo.NL, .EN, .DE, .FR  the program folder (modules: i18n/)
#   games/tryngo -> ../lib/tryngo/Tryngo         the command, where Debian keeps games
#   share/applications/<id>.desktop              the menu entry, starting that command
#   share/metainfo/<id>.metainfo.xml             the software centre's description
#   share/icons/hicolor/*/apps/<id>.{svg,png}    the icons
#   share/man/man6/tryngo.6.gz                   the manual page
#   share/doc/tryngo/copyright                   the licences, in Debian's machine-readable form
#   share/doc/tryngo/changelog.gz                the release notes, in Debian's changelog form
# and the Debian package that `cpack -G DEB` makes of it.
include(GNUInstallDirs)

set(TRYNGO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(_resources "${PROJECT_SOURCE_DIR}/resources")

# qt_standard_project_setup() gives installed programs a $ORIGIN run path for
# shared libraries of their own; Tryngo has none, and Debian rejects such paths.
set_target_properties(Tryngo PROPERTIES INSTALL_RPATH "")
install(TARGETS Tryngo RUNTIME DESTINATION ${TRYNGO_INSTALL_LIBDIR})

# The program looks for its modules and settings beside its real file, so the
# command is a relative symlink that the program resolves, not a copy.
# Debian's policy puts a game's command in games/, not bin/.
set(TRYNGO_INSTALL_COMMANDDIR games)
file(RELATIVE_PATH _launcher_target "/${TRYNGO_INSTALL_COMMANDDIR}" "/${TRYNGO_INSTALL_LIBDIR}/Tryngo")
set(_launcher "${PROJECT_BINARY_DIR}/launcher/tryngo")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/launcher")
file(CREATE_LINK "${_launcher_target}" "${_launcher}" SYMBOLIC)
install(FILES "${_launcher}" DESTINATION ${TRYNGO_INSTALL_COMMANDDIR})

# Both written by the build with every language's texts (i18n/). The menu entry
# names the command by its full path, which only the install knows: games/ is
# not on every PATH (~/.local/games never is).
install(CODE "set(TRYNGO_DESKTOP_FILE \"${TRYNGO_DESKTOP_FILE}\")
set(TRYNGO_INSTALL_COMMANDDIR ${TRYNGO_INSTALL_COMMANDDIR})
set(TRYNGO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR})")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake")
install(FILES "${TRYNGO_METAINFO_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Under the package's name, where Debian looks for them.
install(FILES "${TRYNGO_COPYRIGHT_FILE}" "${TRYNGO_CHANGELOG}" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tryngo)
install(FILES "${TRYNGO_MANUAL_PAGE}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
set(_icons "${_resources}/icons/hicolor")
install(FILES "${_icons}/scalable/apps/${TRYNGO_APP_ID}.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS TRYNGO_ICON_SIZES)
  install(FILES "${_icons}/${size}x${size}/apps/${TRYNGO_APP_ID}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian package: `cpack -G DEB` in the build folder, or the `package` target.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tryngo)
set(CPACK_PACKAGE_VENDOR "The Tryngo developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game: find three cards that agree or differ in everything")
# Debian wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tryngo is a single-player card game. Twelve cards lie face up; every card"
  "has a colour, an amount of figures, a filling and a shape. Three cards form"
  "a KWINK when each attribute is the same on all three or different on all"
  "three."
  ""
  "The game offers hints, a simple game in one colour, colours of your own"
  "choice, a colour set for colour-blind players, and English, Dutch, German"
  "and French.")
set(CPACK_PACKAGE_CONTACT "${TRYNGO_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) works out the library packages from the executable
# and adds them to these: the window font and the help text's narrow font,
# whose widths the windows were laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, the colour picker) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
if(TRYNGO_SANITIZE)
  message(STATUS "TRYNGO_SANITIZE is on: a package made from this build depends on the sanitizer runtimes")
endif()
# The source tarball: `cmake --build build --target package_source` makes
# tryngo-<version>.tar.gz of the sources alone, as .gitignore sees them (no Git
# data, no build folders); it builds and tests without Git.
set(CPACK_SOURCE_GENERATOR TGZ)
# The patterns reach cpack as written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "tryngo-${CPACK_PACKAGE_VERSION}")
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" _sources "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${_sources}/\\.git(/|$)" "^${_sources}/(build[^/]*|out)/" "\\.user$"
    "/shot[^/]*\\.png$" "/__pycache__/")
include(CPack)
