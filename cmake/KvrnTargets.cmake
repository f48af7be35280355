# Helpers shared by every folder. Libraries and tests take their sources from
# globs so that a new file needs no edit of a CMakeLists.txt.

set(KVRN_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports std::optional members of aggregates as maybe-uninitialized,
  # and rectangles returned by value as dangling pointers, at -O2 where they
  # are neither.
  list(APPEND KVRN_WARNINGS -Wno-maybe-uninitialized -Wno-dangling-pointer)
endif()
if(KVRN_WERROR)
  list(APPEND KVRN_WARNINGS -Werror)
endif()

if(KVRN_SANITIZE)
  # -O1 with line tables only: the sanitizers find the same faults and name
  # file and line, in about two thirds of the compile time of -O2 with full
  # debug information (the sanitizers' checks make the optimiser and the
  # variable tracking slow). Folders that set their own optimisation keep it.
  add_compile_options(-O1 -g1)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# kvrn_library(NAME DIRS dir... [DEPS target...] [PUBLIC_INCLUDE dir])
# A static library from every .cpp below the given folders.
function(kvrn_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PUBLIC_INCLUDE" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${KVRN_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_include_directories(${name} PUBLIC ${ARG_PUBLIC_INCLUDE} ${CMAKE_SOURCE_DIR})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_include_directories(${name} INTERFACE ${ARG_PUBLIC_INCLUDE} ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

# kvrn_program(NAME SOURCES file... DEPS target...)
function(kvrn_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KVRN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# kvrn_tests builds every test program and what the tests outside the label
# e2e run (the programs, the distribution folder), and nothing else: a build
# that only runs those tests (the sanitizer stage of CI) builds this target.
add_custom_target(kvrn_tests)

# kvrn_test_needs(target...): the tests of this folder run these targets.
function(kvrn_test_needs)
  foreach(target ${ARGN})
    if(TARGET ${target})
      add_dependencies(kvrn_tests ${target})
    endif()
  endforeach()
endfunction()

# Tests write their temporary files below the build tree, so that test runs of
# several build trees at once never meet in the system's temporary folder.
set(KVRN_TEST_TMPDIR ${CMAKE_BINARY_DIR}/test-tmp)
file(MAKE_DIRECTORY ${KVRN_TEST_TMPDIR})

# kvrn_test(NAME DIRS dir... DEPS target... [LABELS label...])
# One GoogleTest program from every .cpp below the given folders, registered
# with CTest test by test.
function(kvrn_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;LABELS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${name} PRIVATE ${KVRN_WARNINGS})
  if(KVRN_SANITIZE)
    # The test programs' own code unoptimised: the sanitizers check it all the
    # same, and the code under test keeps its optimisation.
    target_compile_options(${name} PRIVATE -O0)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  add_dependencies(kvrn_tests ${name})
  # The tests' environment: CTest's ENVIRONMENT property cannot carry several
  # variables through test discovery, so every test runs under `cmake -E env`.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;KVRN_SOURCE_DIR=${CMAKE_SOURCE_DIR};KVRN_DATA_DIR=${KVRN_DATA_DIR};TMPDIR=${KVRN_TEST_TMPDIR}")
  include(GoogleTest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# kvrn_fuzzer(NAME SOURCES file... DEPS target...)
function(kvrn_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(TARGET kvrn_fuzzers)
    add_dependencies(kvrn_fuzzers ${name})
  endif()
endfunction()

if(KVRN_FUZZ)
  # Libraries get coverage instrumentation; the fuzzer programs link libFuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Adds every folder below the current one that has a CMakeLists.txt, at any
# depth, unless a folder between them has one (that one then decides).
function(kvrn_add_subfolders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    set(owned_above FALSE)
    get_filename_component(parent ${dir} DIRECTORY)
    while(NOT parent STREQUAL CMAKE_CURRENT_SOURCE_DIR AND NOT parent STREQUAL "/")
      if(EXISTS ${parent}/CMakeLists.txt)
        set(owned_above TRUE)
      endif()
      get_filename_component(parent ${parent} DIRECTORY)
    endwhile()
    if(NOT owned_above)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

