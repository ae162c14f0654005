# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build folder into a fresh prefix and checks what lands where.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DLIBDIR=... -DVERSION=... -P CheckInstallLayout.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedLayout.cmake)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(failures "")
foreach(f IN LISTS EXPECTED_FILES)
  # A dangling launcher is not missing; the link check below tells what is wrong.
  if(NOT IS_SYMLINK "${PREFIX}/${f}" AND (NOT EXISTS "${PREFIX}/${f}" OR IS_DIRECTORY "${PREFIX}/${f}"))
    list(APPEND failures "missing: ${f}")
  endif()
endforeach()

# The command must stay a relative link, so the program finds its real folder
# wherever the prefix is (also inside a package's staging folder).
set(launcher "${PREFIX}/${EXPECTED_LAUNCHER}")
if(NOT IS_SYMLINK "${launcher}")
  list(APPEND failures "${EXPECTED_LAUNCHER} is not a symlink")
else()
  file(READ_SYMLINK "${launcher}" link)
  if(NOT link STREQUAL EXPECTED_LAUNCHER_TARGET)
    list(APPEND failures "${EXPECTED_LAUNCHER} points to '${link}', not '${EXPECTED_LAUNCHER_TARGET}'")
  endif()
  file(REAL_PATH "${launcher}" resolved)
  file(REAL_PATH "${PREFIX}/${EXPECTED_EXECUTABLE}" executable)
  if(NOT resolved STREQUAL executable)
    list(APPEND failures "${EXPECTED_LAUNCHER} resolves to '${resolved}', not the executable")
  endif()
endif()
execute_process(COMMAND test -x "${PREFIX}/${EXPECTED_EXECUTABLE}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  list(APPEND failures "${EXPECTED_EXECUTABLE} is not executable")
endif()

# A PNG in the wrong size folder is picked by the desktop at the wrong size.
foreach(size IN LISTS EXPECTED_ICON_SIZES)
  set(png "share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  if(EXISTS "${PREFIX}/${png}")
    execute_process(COMMAND file -b "${PREFIX}/${png}" OUTPUT_VARIABLE kind RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT kind MATCHES "^PNG image data, ${size} x ${size},")
      list(APPEND failures "${png} is not a ${size}x${size} PNG: ${kind}")
    endif()
  endif()
endforeach()

set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
if(EXISTS "${metainfo}")
  file(READ "${metainfo}" text)
  if(NOT text MATCHES "<release version=\"${VERSION}\"")
    list(APPEND failures "the metainfo has no release ${VERSION}, the project's version")
  endif()
  if(NOT text MATCHES "<project_license>GPL-3.0-or-later</project_license>")
    list(APPEND failures "the metainfo does not name the program's licence")
  endif()
endif()

# Debian's machine-readable copyright format: a header paragraph, then the
# files and their licence, each licence with its text or where to find it.
set(copyright "${PREFIX}/share/doc/tryngo/copyright")
if(EXISTS "${copyright}")
  file(READ "${copyright}" text)
  foreach(wanted "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                 "\n\nFiles: \\*\nCopyright: [^\n]+\nLicense: GPL-3.0-or-later\n"
                 "\n\nLicense: GPL-3.0-or-later\n [^\n]+" "/usr/share/common-licenses/GPL-3")
    if(NOT text MATCHES "${wanted}")
      list(APPEND failures "share/doc/tryngo/copyright lacks '${wanted}'")
    endif()
  endforeach()
endif()
# The changelog is Debian's form of the release notes, the project's version on top.
set(changelog "${PREFIX}/share/doc/tryngo/changelog.gz")
if(EXISTS "${changelog}")
  execute_process(COMMAND gzip -dc "${changelog}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT text MATCHES "^tryngo \\(${VERSION}\\) [a-z]+; urgency=[a-z]+\n\n  \\* ")
    list(APPEND failures "share/doc/tryngo/changelog.gz does not begin with the notes of ${VERSION}")
  endif()
endif()

# `man 6 tryngo` answers from the prefix.
execute_process(COMMAND man --warnings -M "${PREFIX}/share/man" -Tutf8 6 tryngo
                RESULT_VARIABLE rc OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "" OR NOT page MATCHES "tryngo")
  list(APPEND failures "man 6 tryngo failed (${rc}): ${warnings}")
endif()

set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
if(EXISTS "${desktop}")
  file(STRINGS "${desktop}" lines)
  # The menu must start the command wherever the prefix is, on any PATH.
  foreach(wanted "Exec=${PREFIX}/${EXPECTED_LAUNCHER}" "Icon=${APP_ID}" "Categories=Game;CardGame;")
    if(NOT wanted IN_LIST lines)
      list(APPEND failures "the desktop file lacks '${wanted}'")
    endif()
  endforeach()
endif()

# The program folder is the program's own; anything else stray (a library,
# a header, a test) does not belong in an install.
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(f IN LISTS installed)
  if(NOT f IN_LIST EXPECTED_FILES AND NOT f MATCHES "^${LIBDIR}/")
    list(APPEND failures "unexpected: ${f}")
  endif()
endforeach()

report_failures("${failures}" "The install into ${PREFIX} is wrong")
