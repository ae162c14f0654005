# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DSOURCE_DIR=<sources> -DWORK_DIR=<scratch folder> -DREUSE=<reuse> -P CheckReuse.cmake
# Runs `reuse lint` over a copy of the sources alone: without the build folders
# (any folder holding a CMakeCache.txt) and what .gitignore leaves out, and
# outside any Git work tree. Linting in place, reuse would take Git's view of
# the files where there is one, and lint every build folder of a release
# tarball where there is none.
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/SourceFiles.cmake)
tryngo_source_files("${SOURCE_DIR}" files)

file(REMOVE_RECURSE "${WORK_DIR}")
set(copied 0)
foreach(file IN LISTS files)
  get_filename_component(folder "${WORK_DIR}/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SOURCE_DIR}/${file}" "${WORK_DIR}/${file}")
  math(EXPR copied "${copied} + 1")
endforeach()
message(STATUS "Linting ${copied} files of ${SOURCE_DIR}")

# Git must not find the work tree the scratch folder may lie in.
get_filename_component(parent "${WORK_DIR}" DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GIT_DIR --unset=GIT_WORK_TREE
                        "GIT_CEILING_DIRECTORIES=${parent}" "${REUSE}" --root "${WORK_DIR}" lint
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "reuse lint failed")
endif()
