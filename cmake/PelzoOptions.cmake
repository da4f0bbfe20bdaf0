# Compiler settings shared by every target of the project.
add_library(pelzo_options INTERFACE)
target_compile_options(pelzo_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wnull-dereference -Wformat=2)
if(PELZO_WERROR)
  target_compile_options(pelzo_options INTERFACE -Werror)
endif()
if(PELZO_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(pelzo_options INTERFACE ${_san})
  target_link_options(pelzo_options INTERFACE ${_san})
endif()
if(PELZO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PELZO_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  # Every library gets the fuzzer's coverage and the sanitizers; only the
  # harnesses link libFuzzer's main (fuzz/CMakeLists.txt).
  set(_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  target_compile_options(pelzo_options INTERFACE ${_fuzz})
  target_link_options(pelzo_options INTERFACE -fsanitize=address,undefined)
endif()

# pelzo_library(<name> <sources...>): a static library for one subsystem
# folder, named pelzo_<name>, whose headers are included as "<name>/X.h".
function(pelzo_library name)
  add_library(pelzo_${name} STATIC ${ARGN})
  target_include_directories(pelzo_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(pelzo_${name} PUBLIC pelzo_options)
endfunction()

# pelzo_test(<name> SOURCES ... LIBS ...): one GoogleTest executable per
# subsystem, run headless by CTest from its own scratch folder.
function(pelzo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/PelzoTestMain.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock pelzo_options)
  target_compile_definitions(${name} PRIVATE
      PELZO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      PELZO_PROGRAM_DIR="${PELZO_PROGRAM_DIR}")
  # The test main sets the headless drivers itself (a list-valued
  # ENVIRONMENT property would be split by test discovery).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
