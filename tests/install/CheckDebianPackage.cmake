# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build folder and checks its fields and files.
# cmake -DBUILD_DIR=... -DOUT_DIR=... -DAPP_ID=... -DLIBDIR=... -DVERSION=... -P CheckDebianPackage.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedLayout.cmake)
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(DPKG dpkg REQUIRED)
get_filename_component(cmake_dir "${CMAKE_COMMAND}" DIRECTORY)
find_program(CPACK cpack HINTS "${cmake_dir}" NO_DEFAULT_PATH REQUIRED)

file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -G DEB -B "${OUT_DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}")
endif()

execute_process(COMMAND "${DPKG}" --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb "${OUT_DIR}/tryngo_${VERSION}_${arch}.deb")
if(NOT EXISTS "${deb}")
  file(GLOB made "${OUT_DIR}/*.deb")
  message(FATAL_ERROR "cpack made no ${deb}; it made: ${made}\n${out}")
endif()

set(failures "")
execute_process(COMMAND "${DPKG_DEB}" --field "${deb}" Package Version Section Maintainer Depends Recommends Description
                OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read the fields of ${deb}")
endif()
foreach(wanted "Package: tryngo\n" "Version: ${VERSION}\n" "Section: games\n" "Maintainer: [^\n]+<[^\n]+@[^\n]+>\n"
               "Description: [^\n]+\n [^\n]+")
  if(NOT fields MATCHES "${wanted}")
    list(APPEND failures "no field matching '${wanted}'")
  endif()
endforeach()
# dpkg-shlibdeps must have found the libraries the executable links.
foreach(lib libc6 libstdc\\+\\+6 libqt6widgets6 fonts-liberation2 fonts-liberation[^2])
  if(NOT fields MATCHES "\nDepends: [^\n]*${lib}")
    list(APPEND failures "Depends lacks ${lib}")
  endif()
endforeach()

# Qt's own dialogs follow the language only with Qt's translations installed.
if(NOT fields MATCHES "\nRecommends: [^\n]*qt6-translations-l10n")
  list(APPEND failures "Recommends lacks qt6-translations-l10n")
endif()

# `dpkg-deb -c` lines end in "./usr/<path>", a symlink's in "./usr/<path> -> <target>".
execute_process(COMMAND "${DPKG_DEB}" --contents "${deb}" OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot list ${deb}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(packaged "")
set(launcher_line "")
foreach(line IN LISTS lines)
  if(line MATCHES " \\./usr/([^ ]+)( -> .*)?$")
    list(APPEND packaged "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_1 STREQUAL EXPECTED_LAUNCHER)
      set(launcher_line "${line}")
    endif()
  endif()
endforeach()
foreach(f IN LISTS EXPECTED_FILES)
  if(NOT f IN_LIST packaged)
    list(APPEND failures "missing: /usr/${f}")
  endif()
endforeach()
if(launcher_line AND NOT launcher_line MATCHES "^l.* -> ${EXPECTED_LAUNCHER_TARGET}$")
  list(APPEND failures "/usr/${EXPECTED_LAUNCHER} is not a link to ${EXPECTED_LAUNCHER_TARGET}: ${launcher_line}")
endif()

# Debian's own checker: no error and no warning (overrides, if ever needed, go
# in the package with their reason). Its notes of lower rank are shown, not failed.
find_program(LINTIAN lintian REQUIRED)
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --info --pedantic "${deb}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE tags ERROR_VARIABLE tags)
message(STATUS "lintian ${deb}:\n${tags}")
if(NOT rc EQUAL 0 OR tags MATCHES "(^|\n)[EW]: ")
  list(APPEND failures "lintian finds errors or warnings (${rc}):\n${tags}")
endif()
# The build's hardening flags reach the binaries: lintian names any that are missing.
string(REGEX MATCHALL "[^\n]*hardening-[^\n]*" unhardened "${tags}")
if(unhardened)
  list(APPEND failures "the binaries lack hardening:\n${unhardened}")
endif()

report_failures("${failures}" "The package ${deb} is wrong")
