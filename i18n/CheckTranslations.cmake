# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DTS_FILE=<file.ts> [-DLCONVERT=<lconvert> -DWORK_FILE=<scratch.ts>] -P CheckTranslations.cmake
# Fails when a translation is unfinished, empty, vanished or obsolete: lrelease
# would silently leave such texts out of the module.
cmake_minimum_required(VERSION 3.25)
file(READ "${TS_FILE}" ts)
string(REGEX MATCHALL "<translation[^>]*/>|<translation[^>]*type=\"[a-z]+\"[^>]*>|<translation[^>]*>[ \t\r\n]*</translation>|<numerusform[^>]*/>|<numerusform[^>]*>[ \t\r\n]*</numerusform>" bad "${ts}")
list(LENGTH bad bad_count)
if(bad_count GREATER 0)
  list(GET bad 0 first)
  message(FATAL_ERROR "${TS_FILE}: ${bad_count} entries not translated (first: ${first})")
endif()

# Warns of a text worded by count ("%n missed") that has fewer forms than its language
# tells apart (French two, Polish three): Qt then finds no translation for any count, and
# the player reads English. lconvert adds the missing forms, empty, as the <TS> line's
# language needs them.
if(NOT LCONVERT)
  return()
endif()
execute_process(COMMAND "${LCONVERT}" -i "${TS_FILE}" -o "${WORK_FILE}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${TS_FILE}: lconvert cannot read it")
endif()
file(READ "${WORK_FILE}" padded)
set(lacking "")
while(TRUE)
  string(FIND "${padded}" "<numerusform></numerusform>" at)
  if(at LESS 0)
    break()
  endif()
  string(SUBSTRING "${padded}" 0 ${at} before)
  string(FIND "${before}" "<source>" source_at REVERSE)
  string(SUBSTRING "${before}" ${source_at} -1 source)
  string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${source}")
  list(APPEND lacking "\"${source}\"")
  # On past this text's forms.
  string(SUBSTRING "${padded}" ${at} -1 padded)
  string(FIND "${padded}" "</message>" end)
  math(EXPR end "${end} + 10")
  string(SUBSTRING "${padded}" ${end} -1 padded)
endwhile()
if(lacking)
  list(REMOVE_DUPLICATES lacking)
  list(JOIN lacking ", " lacking)
  message(WARNING "${TS_FILE}: its language needs more plural forms than these texts have: ${lacking}")
endif()
