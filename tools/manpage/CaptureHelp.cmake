# SPDX-License-Identifier: GPL-3.0-or-later
# Writes what PROGRAM --help prints to OUTPUT, with the program named NAME as on a user's
# command line instead of by its path in the build tree.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help ended with ${status}")
endif()
string(REPLACE "${PROGRAM}" "${NAME}" help "${help}")
file(WRITE ${OUTPUT} "${help}")
