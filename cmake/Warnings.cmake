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

# One GoogleTest executable per subsystem, registered with CTest.
# Widget tests run on the offscreen platform and never block on a dialog; they pass OWN_MAIN
# and a main that makes the QApplication (tests/ui/UiTestMain.cpp).
function(vendora_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  vendora_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VENDORA_DATA_DIR=${PROJECT_BINARY_DIR}/data;VENDORA_USER_DATA=${CMAKE_CURRENT_BINARY_DIR}/userdata;VENDORA_SCALE=1"
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
