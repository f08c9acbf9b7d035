# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DFOLDERS="DIR;..." -P CheckRunpath.cmake
# Fails when an ELF program or library under the folders carries a RUNPATH or RPATH entry that is
# empty or relative: the loader would then look for libraries in whatever the current folder is.
# $ORIGIN (the binary's own folder) and absolute folders are fine.
find_program(READELF readelf REQUIRED)
set(checked 0)
set(faults "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${folder}/*")
  foreach(file IN LISTS files)
    # Object files and archives are never loaded; other tests may be removing their files now.
    if(file MATCHES "\\.(o|a)$" OR IS_SYMLINK "${file}" OR NOT EXISTS "${file}")
      continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    execute_process(COMMAND ${READELF} -d "${file}" OUTPUT_VARIABLE dynamic ERROR_QUIET)
    string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*" lines "${dynamic}")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ".*\\[(.*)\\].*" "\\1" path "${line}")
      # Each entry, with the empty ones kept: ":" around every entry makes them visible.
      string(REPLACE ":" ">:<" marked "<${path}>")
      string(REPLACE ":" ";" entries "${marked}")
      foreach(entry IN LISTS entries)
        if(entry STREQUAL "<>" OR NOT entry MATCHES "^<(/|\\$ORIGIN|\\$\\{ORIGIN\\})")
          string(APPEND faults "  ${file}: [${path}]\n")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "No ELF binary found under ${FOLDERS}")
endif()
if(faults)
  message(FATAL_ERROR "RUNPATH entries that reach the current folder (empty or relative):\n${faults}")
endif()
message(STATUS "${checked} binaries: no empty or relative RUNPATH entry")
