# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tryngo_source_files(<sources> <variable>): the files of the sources, relative
# to them, without .git, the build folders (any folder holding a CMakeCache.txt)
# and what .gitignore leaves out, so a Git clone and a release tarball give the
# same list.
function(tryngo_source_files source_dir variable)
  file(GLOB_RECURSE caches LIST_DIRECTORIES false RELATIVE "${source_dir}" "${source_dir}/*CMakeCache.txt")
  set(skipped_folders .git)
  foreach(cache IN LISTS caches)
    get_filename_component(folder "${cache}" DIRECTORY)
    if(folder STREQUAL "")
      message(FATAL_ERROR "${source_dir} is a build folder itself")
    endif()
    list(APPEND skipped_folders "${folder}")
  endforeach()

  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${source_dir}" "${source_dir}/*")
  set(sources "")
  foreach(file IN LISTS files)
    # As .gitignore: /build*/, /out/, *.user, shot*.png, __pycache__/
    if(file MATCHES "^(build[^/]*|out)/" OR file MATCHES "\\.user$" OR file MATCHES "(^|/)shot[^/]*\\.png$"
       OR file MATCHES "(^|/)__pycache__/")
      continue()
    endif()
    set(skip FALSE)
    foreach(folder IN LISTS skipped_folders)
      string(FIND "${file}" "${folder}/" at)
      if(at EQUAL 0)
        set(skip TRUE)
        break()
      endif()
    endforeach()
    if(NOT skip)
      list(APPEND sources "${file}")
    endif()
  endforeach()
  set(${variable} "${sources}" PARENT_SCOPE)
endfunction()
