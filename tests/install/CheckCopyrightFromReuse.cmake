# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The copyright file as cmake/DebianCopyright.cmake makes it from a small tree
# of REUSE data: the largest group of files is "Files: *", a file under another
# licence and the .reuse/dep5 paragraphs that differ get their own paragraphs,
# each licence is stated once, and a build folder is not read.
# cmake -DWORK_DIR=<scratch folder> -DSCRIPT=<DebianCopyright.cmake> -P CheckCopyrightFromReuse.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedLayout.cmake)

# REUSE-IgnoreStart: the fixture's SPDX lines are no licence information of this file.
set(tree "${WORK_DIR}/tree")
file(REMOVE_RECURSE "${WORK_DIR}")
function(source path text)
  file(WRITE "${tree}/${path}" "${text}")
endfunction()
source(a.cpp "// SPDX-FileCopyrightText: 2026 A\n//\n// SPDX-License-Identifier: GPL-3.0-or-later\nint a;\n")
source(sub/b.sh "#!/bin/sh\n# SPDX-FileCopyrightText: 2026 A\n#\n# SPDX-License-Identifier: GPL-3.0-or-later\n")
source(tools/c.py "# SPDX-FileCopyrightText: 2025 B\n# SPDX-FileCopyrightText: 2026 C\n# SPDX-License-Identifier: MIT\n")
source(data/d.bin "no header")
source(img/e.png "no header")
source(build-x/CMakeCache.txt "")
source(build-x/f.cpp "// SPDX-FileCopyrightText: 2026 Z\n// SPDX-License-Identifier: Unlicense\n")
source(LICENSES/MIT.txt "MIT License\n\nPermission is hereby granted.\n")
source(.reuse/dep5 "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Fixture

Files: data/*
Copyright: 2026 D
License: CC0-1.0

Files: img/*
Copyright: 2026 A
License: GPL-3.0-or-later
")
# REUSE-IgnoreEnd

execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -DOUTPUT=${WORK_DIR}/copyright
                        -DHOMEPAGE=https://example.org/fixture -P "${SCRIPT}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "DebianCopyright.cmake failed (${rc}):\n${err}")
endif()
file(READ "${WORK_DIR}/copyright" text)

set(failures "")
set(wanted
    "^Format: [^\n]+\nUpstream-Name: Fixture\nSource: https://example.org/fixture\n\n"
    "\n\nFiles: \\*\nCopyright: 2026 A\nLicense: GPL-3.0-or-later\n\n"
    "\n\nFiles: tools/c.py\nCopyright: 2025 B\n 2026 C\nLicense: MIT\n\n"
    "\n\nFiles: data/\\*\nCopyright: 2026 D\nLicense: CC0-1.0\n\n"
    "\n\nLicense: GPL-3.0-or-later\n [^\n]+\n(.*\n)? version 3 can be found in \"/usr/share/common-licenses/GPL-3\"\\.\n"
    "\n\nLicense: CC0-1.0\n(.*\n)? can be found in \"/usr/share/common-licenses/CC0-1.0\"\\.\n"
    "\n\nLicense: MIT\n MIT License\n \\.\n Permission is hereby granted\\.\n")
foreach(pattern IN LISTS wanted)
  if(NOT text MATCHES "${pattern}")
    list(APPEND failures "no match for '${pattern}'")
  endif()
endforeach()
foreach(unwanted "img/" "Unlicense" "build-x")
  string(FIND "${text}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    list(APPEND failures "names ${unwanted}")
  endif()
endforeach()
foreach(license GPL-3.0-or-later CC0-1.0 MIT)
  string(REGEX MATCHALL "\nLicense: ${license}\n " paragraphs "${text}")
  list(LENGTH paragraphs count)
  if(NOT count EQUAL 1)
    list(APPEND failures "${license} is stated ${count} times")
  endif()
endforeach()
report_failures("${failures}" "The copyright file made from ${tree} is wrong:\n${text}\n")
