# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The files an install holds, relative to its prefix; shared by the install and
# package checks. Stated here on its own, not read from the install rules, so a
# rule that goes missing or moves a file is caught.
# Needs APP_ID and LIBDIR (the program folder, e.g. lib/tryngo).
# Debian keeps a game's command in games/.
set(EXPECTED_LAUNCHER games/tryngo)
file(RELATIVE_PATH EXPECTED_LAUNCHER_TARGET "/games" "/${LIBDIR}/Tryngo")
set(EXPECTED_EXECUTABLE ${LIBDIR}/Tryngo)
set(EXPECTED_ICON_SIZES 16 22 24 32 48 64 128 256)
set(EXPECTED_FILES
    ${EXPECTED_EXECUTABLE}
    ${LIBDIR}/Tryngo.NL
    ${LIBDIR}/Tryngo.EN
    ${LIBDIR}/Tryngo.DE
    ${LIBDIR}/Tryngo.FR
    ${EXPECTED_LAUNCHER}
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/doc/tryngo/copyright
    share/doc/tryngo/changelog.gz
    share/man/man6/tryngo.6.gz
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size IN LISTS EXPECTED_ICON_SIZES)
  list(APPEND EXPECTED_FILES share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

# Fails the check with every problem found, one a line.
function(report_failures failures what)
  if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "${what}:\n  ${text}")
  endif()
endfunction()
