# libbacktrace (stack traces with file and line) ships with GCC: the header
# lives in GCC's own include folder, which g++ searches and clang++ does not.
# Under clang the one header is copied into the build tree; adding GCC's whole
# folder would bring its compiler-specific intrinsic headers along.
include(CheckIncludeFileCXX)
check_include_file_cxx(backtrace.h GAME_COMPILER_FINDS_BACKTRACE_H)

add_library(game_backtrace INTERFACE)
target_link_libraries(game_backtrace INTERFACE backtrace)
if(NOT GAME_COMPILER_FINDS_BACKTRACE_H)
  find_program(GAME_GCC NAMES gcc gcc-12 REQUIRED)
  execute_process(COMMAND ${GAME_GCC} -print-file-name=include
                  OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_file(GAME_BACKTRACE_HEADER backtrace.h PATHS ${gcc_include} NO_DEFAULT_PATH)
  if(NOT GAME_BACKTRACE_HEADER)
    message(FATAL_ERROR "backtrace.h not found (looked in ${gcc_include}); it comes with GCC (libgcc-12-dev)")
  endif()
  file(COPY ${GAME_BACKTRACE_HEADER} DESTINATION ${CMAKE_BINARY_DIR}/gcc-backtrace)
  target_include_directories(game_backtrace SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/gcc-backtrace)
  # The library sits in GCC's folder too; clang searches it, but say where.
  execute_process(COMMAND ${GAME_GCC} -print-file-name=libbacktrace.a
                  OUTPUT_VARIABLE gcc_backtrace OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${gcc_backtrace}" AND EXISTS "${gcc_backtrace}")
    set_target_properties(game_backtrace PROPERTIES INTERFACE_LINK_LIBRARIES "${gcc_backtrace}")
  endif()
endif()
