# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DSOURCE_DIR=<sources> -DOUTPUT=<copyright file> -DHOMEPAGE=<url> -P DebianCopyright.cmake
# Writes the Debian package's copyright file, in Debian's machine-readable
# format, from the REUSE data: the SPDX lines at the top of the files, the
# paragraphs of .reuse/dep5 for the files that cannot carry them, and LICENSES/.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/SourceFiles.cmake)

# What Debian's copyright file says of a licence that Debian ships in
# /usr/share/common-licenses; any other licence is quoted whole from LICENSES/.
set(GPL-3.0-or-later_notice
    "This program is free software: you can redistribute it and/or modify"
    "it under the terms of the GNU General Public License as published by"
    "the Free Software Foundation, either version 3 of the License, or"
    "(at your option) any later version."
    "."
    "This program is distributed in the hope that it will be useful,"
    "but WITHOUT ANY WARRANTY\; without even the implied warranty of"
    "MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the"
    "GNU General Public License for more details."
    "."
    "You should have received a copy of the GNU General Public License"
    "along with this program.  If not, see <https://www.gnu.org/licenses/>."
    "."
    "On Debian systems, the complete text of the GNU General Public License"
    "version 3 can be found in \"/usr/share/common-licenses/GPL-3\".")
set(CC0-1.0_notice
    "To the extent possible under law, the authors have waived all copyright"
    "and related or neighboring rights to this work."
    "."
    "On Debian systems, the complete text of the CC0 1.0 Universal licence"
    "can be found in \"/usr/share/common-licenses/CC0-1.0\".")

# .reuse/dep5: its header paragraph, then one paragraph per group of files.
file(READ "${SOURCE_DIR}/.reuse/dep5" dep5)
string(ASCII 30 separator)
string(REGEX REPLACE "\n\n+" "${separator}" dep5 "${dep5}")
string(REPLACE ";" "\\;" dep5 "${dep5}")
string(REPLACE "${separator}" ";" paragraphs "${dep5}")
list(POP_FRONT paragraphs header)
string(STRIP "${header}" header)
if(NOT header MATCHES "^Format: ")
  message(FATAL_ERROR ".reuse/dep5 does not begin with its Format line")
endif()

# The files' own SPDX lines, grouped by what they say. The patterns below are
# no licence information of this file: REUSE-IgnoreStart
tryngo_source_files("${SOURCE_DIR}" files)
set(groups "")
foreach(file IN LISTS files)
  if(file MATCHES "^(LICENSES|\\.reuse)/")
    continue()
  endif()
  # The header stands in the first lines; the pattern keeps quoted examples out.
  file(STRINGS "${SOURCE_DIR}/${file}" lines LIMIT_INPUT 1000
       REGEX "^[ #/*.\\\\\"<!-]*SPDX-(FileCopyrightText|License-Identifier): [^\"]+$")
  set(copyright "")
  set(license "")
  foreach(line IN LISTS lines)
    if(line MATCHES "SPDX-FileCopyrightText: (.+)$")
      list(APPEND copyright "${CMAKE_MATCH_1}")
    elseif(line MATCHES "SPDX-License-Identifier: ([^ ]+)")
      set(license "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(license STREQUAL "")
    continue()  # a file of .reuse/dep5, or one `reuse lint` reports
  endif()
  list(JOIN copyright "\n " copyright)
  string(MD5 key "${copyright}|${license}")
  if(NOT key IN_LIST groups)
    list(APPEND groups "${key}")
    set(copyright_${key} "${copyright}")
    set(license_${key} "${license}")
    set(files_${key} "")
  endif()
  list(APPEND files_${key} "${file}")
endforeach()
# REUSE-IgnoreEnd
if(groups STREQUAL "")
  message(FATAL_ERROR "no file of ${SOURCE_DIR} carries SPDX lines")
endif()

# The largest group is "Files: *"; the others name their files.
set(main "")
set(most 0)
foreach(key IN LISTS groups)
  list(LENGTH files_${key} count)
  if(count GREATER most)
    set(main "${key}")
    set(most ${count})
  endif()
endforeach()
set(out "${header}\n")
if(DEFINED HOMEPAGE)
  string(APPEND out "Source: ${HOMEPAGE}\n")
endif()
set(licenses "${license_${main}}")
string(APPEND out "\nFiles: *\nCopyright: ${copyright_${main}}\nLicense: ${license_${main}}\n")
foreach(key IN LISTS groups)
  if(NOT key STREQUAL main)
    list(JOIN files_${key} "\n " names)
    string(APPEND out "\nFiles: ${names}\nCopyright: ${copyright_${key}}\nLicense: ${license_${key}}\n")
    list(APPEND licenses "${license_${key}}")
  endif()
endforeach()
# .reuse/dep5's paragraphs, but for those that "Files: *" already says.
foreach(paragraph IN LISTS paragraphs)
  string(STRIP "${paragraph}" paragraph)
  if(NOT paragraph MATCHES "(^|\n)Copyright: ([^\n]+(\n [^\n]+)*)\nLicense: ([^\n]+)")
    message(FATAL_ERROR ".reuse/dep5 has a paragraph without Copyright and License:\n${paragraph}")
  endif()
  list(APPEND licenses "${CMAKE_MATCH_4}")
  if(NOT CMAKE_MATCH_2 STREQUAL copyright_${main} OR NOT CMAKE_MATCH_4 STREQUAL license_${main})
    string(APPEND out "\n${paragraph}\n")
  endif()
endforeach()

# Each licence once, as the format asks: Debian's summary, or the whole text.
list(REMOVE_DUPLICATES licenses)
foreach(license IN LISTS licenses)
  string(APPEND out "\nLicense: ${license}\n")
  if(DEFINED ${license}_notice)
    set(text "${${license}_notice}")
  else()
    set(licence_file "${SOURCE_DIR}/LICENSES/${license}.txt")
    if(NOT EXISTS "${licence_file}")
      message(FATAL_ERROR "no LICENSES/${license}.txt")
    endif()
    file(STRINGS "${licence_file}" text)
  endif()
  foreach(line IN LISTS text)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      set(line ".")
    endif()
    string(APPEND out " ${line}\n")
  endforeach()
endforeach()

# Written only when it changes, so the package is not remade for nothing.
set(temporary "${OUTPUT}.new")
file(WRITE "${temporary}" "${out}")
file(COPY_FILE "${temporary}" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${temporary}")
