# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of the project is built with these warnings; a warning is a defect to fix.
function(vendora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local)
endfunction()

# Engines are plain C++: they never see Qt.
function(vendora_engine name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  vendora_warnings(${name})
endfunction()

# Windows of a subsystem: thin Qt code over its engine.
function(vendora_ui name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  vendora_warnings(${name})
endfunction()

# One GoogleTest executable per subsystem, registered with CTest. Engine tests get the common
# main (tests/support/TestMain.cpp); widget tests pass OWN_MAIN and tests/ui/UiTestMain.cpp, which
# makes the QApplication. Both set up the test environment (offscreen, the build's data files, a
# user data folder of the test's own), so tests never block on a dialog or touch the user's files.
function(vendora_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_OWN_MAIN)
    list(APPEND T_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    VENDORA_TEST_DATA_DIR="${PROJECT_BINARY_DIR}/data"
    VENDORA_TEST_PLUGIN_DIR="${PROJECT_BINARY_DIR}/lib/vendora"
    VENDORA_TEST_USER_DATA="${CMAKE_CURRENT_BINARY_DIR}/userdata-${name}")
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  add_dependencies(${name} vendora_data)
  vendora_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
