# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by `cmake --install` (and cpack): installs the menu entry with its Exec
# set to the command's full path under the prefix of this install. Needs
# TRYNGO_DESKTOP_FILE (the entry as the build wrote it, "Exec=tryngo"),
# TRYNGO_INSTALL_COMMANDDIR and TRYNGO_INSTALL_DATADIR.
file(READ "${TRYNGO_DESKTOP_FILE}" _entry)
set(_command "${CMAKE_INSTALL_PREFIX}/${TRYNGO_INSTALL_COMMANDDIR}/tryngo")
# A path with blanks is quoted, as the desktop entry format asks: inside the
# quotes " ` $ take two backslashes before them and a backslash four.
if(_command MATCHES "[ \t\"`$\\\\]")
  string(REPLACE "\\" "\\\\\\\\" _command "${_command}")
  string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" _command "${_command}")
  set(_command "\"${_command}\"")
endif()
string(REPLACE "\nExec=tryngo\n" "\nExec=${_command}\n" _installed "${_entry}")
if(_installed STREQUAL _entry)
  message(FATAL_ERROR "${TRYNGO_DESKTOP_FILE} has no line Exec=tryngo")
endif()
get_filename_component(_name "${TRYNGO_DESKTOP_FILE}" NAME)
get_filename_component(_folder "${TRYNGO_DESKTOP_FILE}" DIRECTORY)
set(_staged "${_folder}/installed/${_name}")
file(WRITE "${_staged}" "${_installed}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TRYNGO_INSTALL_DATADIR}/applications" TYPE FILE
     FILES "${_staged}")
