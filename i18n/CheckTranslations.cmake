# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DTS_FILE=<file.ts> -P CheckTranslations.cmake
# Fails when a translation is unfinished, empty, vanished or obsolete: lrelease
# would silently leave such texts out of the module.
file(READ "${TS_FILE}" ts)
string(REGEX MATCHALL "<translation[^>]*/>|<translation[^>]*type=\"[a-z]+\"[^>]*>|<translation[^>]*>[ \t\r\n]*</translation>" bad "${ts}")
list(LENGTH bad bad_count)
if(bad_count GREATER 0)
  list(GET bad 0 first)
  message(FATAL_ERROR "${TS_FILE}: ${bad_count} entries not translated (first: ${first})")
endif()
