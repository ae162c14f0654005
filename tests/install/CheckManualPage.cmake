# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the manual page as `man` does and fails on any warning of the
# formatter or a section the page must have.
# cmake -DPAGE=<tryngo.6> -P CheckManualPage.cmake
cmake_minimum_required(VERSION 3.25)
find_program(MAN man REQUIRED)
# --warnings=w: every warning groff has, not only its default ones.
execute_process(COMMAND "${MAN}" --warnings=w -l -Tutf8 "${PAGE}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man could not render ${PAGE} cleanly (${rc}):\n${warnings}")
endif()
# -Tutf8 overstrikes bold and italic letters; plain text is easier to match.
string(ASCII 8 backspace)
string(REGEX REPLACE ".${backspace}" "" page "${page}")
set(failures "")
foreach(wanted "\nSYNOPSIS\n" "\nOPTIONS\n" "\nKEYS\n" "\nFILES\n" "\nENVIRONMENT\n" "\nEXIT STATUS\n"
               "--deal number" "--help" "--version" "Tryngo.ini" "Tryngo.records" "XDG_CONFIG_HOME"
               "TRYNGO_SEED" "F11")
  string(FIND "${page}" "${wanted}" at)
  if(at EQUAL -1)
    string(STRIP "${wanted}" wanted)
    list(APPEND failures "${wanted}")
  endif()
endforeach()
if(page MATCHES "@[A-Z_]+@")
  list(APPEND failures "a placeholder left unfilled")
endif()
if(failures)
  list(JOIN failures ", " text)
  message(FATAL_ERROR "${PAGE} lacks: ${text}")
endif()
