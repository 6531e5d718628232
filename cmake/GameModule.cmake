# Helpers that let a folder join the build without editing a central list.

# A batch of eight sources takes up to 2.4 GB to compile with g++ (the
# interactables' tests, the ui library), less with clang: a machine of 15
# cores and 24 GB runs out of memory with a batch per core. Compiles share
# one pool sized by the machine's memory (7 jobs there with g++, 9 with
# clang), links another.
cmake_host_system_information(RESULT GAME_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(GAME_MB_PER_COMPILE 3072)
else()
  set(GAME_MB_PER_COMPILE 2560)
endif()
math(EXPR GAME_COMPILE_JOBS "${GAME_MEMORY_MB} / ${GAME_MB_PER_COMPILE}")
math(EXPR GAME_LINK_JOBS "${GAME_MEMORY_MB} / 8192")
foreach(jobs GAME_COMPILE_JOBS GAME_LINK_JOBS)
  if(${jobs} LESS 1)
    set(${jobs} 1)
  endif()
endforeach()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS game_compile=${GAME_COMPILE_JOBS} game_link=${GAME_LINK_JOBS})
set(CMAKE_JOB_POOL_COMPILE game_compile)
set(CMAKE_JOB_POOL_LINK game_link)

# Adds every folder below <root> that holds a CMakeLists.txt. Only leaf folders
# carry one; their parents stay list-free so nothing is added twice.
function(game_add_subdirectories root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${root}
       ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${root}/${dir})
  endforeach()
endfunction()

# A library's or test program's sources compiled in batches of eight per
# translation unit: a source's own code is small next to the headers it
# includes and the templates it instantiates, so a batch compiles in about the
# time of three sources. Names at file scope of two sources of one library or
# test program must therefore differ (anonymous namespaces too).
# GCC warns of every coroutine frame that holds an anonymous type in a batch.
function(game_unity_sources target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# The libraries whose parsers the fuzz targets (fuzz/) drive, besides the
# platform's: in a fuzz build their code carries the fuzzers' coverage.
set(GAME_FUZZ_COVERED_LIBRARIES core save app online)

# game_library(<target> [DEPENDS <targets>...] [PRIVATE_DEPENDS <targets>...])
# A static library of every .cpp below the calling folder. Headers are included
# from the repository root: #include "platform/signals/SignalBus.h".
# A sub-folder that holds a CMakeLists.txt of its own says where its sources go.
function(game_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(own_list ${own_lists})
    get_filename_component(own_dir ${own_list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_dir}/")
  endforeach()
  list(SORT sources)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
    target_compile_definitions(${target} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # The game folders call each other through their interfaces (app, ui and
    # devtools in a ring): list the ring a third time so the last library in
    # a link line still finds what it calls.
    set_property(TARGET ${target} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
    if(GAME_UNITY_LIBRARIES)
      game_unity_sources(${target})
    endif()
    if(GAME_FUZZ_COVERAGE AND (target MATCHES "^platform_" OR target IN_LIST GAME_FUZZ_COVERED_LIBRARIES))
      target_compile_options(${target} PRIVATE ${GAME_FUZZ_COVERAGE})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# Seconds a test may take; sanitized code runs several times slower.
if(GAME_SANITIZE OR GAME_BUILD_FUZZ)
  set(GAME_TEST_TIMEOUT 600)
else()
  set(GAME_TEST_TIMEOUT 120)
endif()

# Test code is compiled unoptimised: it is most of the suite's sources but
# little of its run time (the libraries under test keep their -O2), and -O0
# compiles a batch of tests in about 60% of the time -O2 takes.
# Line tables stay on in test code whatever GAME_LINE_TABLES says: tests read
# stack traces of their own frames.
function(game_test_code_options target)
  if(NOT GAME_SANITIZE AND NOT GAME_BUILD_FUZZ)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0 -g1>)
  else()
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
  endif()
endfunction()

# game_test(<target> [DEPENDS <targets>...])
# One GoogleTest executable of every .cpp below the calling folder; each test
# case becomes a ctest test so `ctest -j` spreads them over the cores; each is
# labelled with its program (`ctest -L '^test_apps_game$'`). Its sources
# compile in unity batches as a library's do (sources added later with
# target_sources join them).
function(game_test target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A sub-folder with a CMakeLists.txt of its own is another test program.
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(own_list ${own_lists})
    get_filename_component(own_dir ${own_list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_dir}/")
  endforeach()
  list(SORT sources)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} test_support GTest::gmock GTest::gtest_main)
  game_test_code_options(${target})
  if(GAME_UNITY_LIBRARIES)
    game_unity_sources(${target})
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${GAME_TEST_TIMEOUT} LABELS ${target})
endfunction()
