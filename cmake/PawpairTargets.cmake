# Shared build settings for every Pawpair target. The check presets (CMakePresets.json) build each
# target as one unity file (CMAKE_UNITY_BUILD); the root README says how to keep names apart and how
# to leave a source out (SKIP_UNITY_BUILD_INCLUSION).

add_library(pawpair_warnings INTERFACE)
target_compile_options(pawpair_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                  -Wno-sign-conversion)
# g++ takes each source that a unity file includes for a header, so it would call every coroutine
# frame that holds a lambda or a type of the source's anonymous namespace an ODR hazard.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(pawpair_warnings INTERFACE -Wno-subobject-linkage)
endif()
if(PAWPAIR_WARNINGS_AS_ERRORS)
  target_compile_options(pawpair_warnings INTERFACE -Werror)
endif()

# Every target made here is known to the layer check (PawpairLayers.cmake) with its kind.
function(_pawpair_register target kind)
  set_target_properties(${target} PROPERTIES PAWPAIR_KIND ${kind})
  set_property(GLOBAL APPEND PROPERTY PAWPAIR_TARGETS ${target})
endfunction()

# pawpair_add_library(<name> [SOURCES ...] [DEPS ...])
# Defines the library pawpair_<name> with the alias pawpair::<name>. Include paths start at the
# repository root, so every header is included as "engine/core/log.h" or "game/board/board.h".
function(pawpair_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(pawpair_${name} ${ARG_SOURCES})
  add_library(pawpair::${name} ALIAS pawpair_${name})
  target_include_directories(pawpair_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(pawpair_${name} PUBLIC ${ARG_DEPS} PRIVATE pawpair_warnings)
  _pawpair_register(pawpair_${name} library)
endfunction()

# pawpair_add_test(<name> SOURCES ... [DEPS ...])
# A GoogleTest executable registered with ctest, one test per TEST() case. Tests sit beside the
# code they test as *_test.cpp files.
function(pawpair_add_test name)
  if(NOT PAWPAIR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main pawpair_warnings
                                        ${PAWPAIR_WEB_TEST_LIBRARIES})
  target_link_options(${name} PRIVATE ${PAWPAIR_WEB_NODE_LINK_OPTIONS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
                       "PAWPAIR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  _pawpair_register(${name} test)
endfunction()

# pawpair_add_bench(<name> SOURCES ... [DEPS ...])
function(pawpair_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main
                                        pawpair_warnings)
  _pawpair_register(${name} bench)
endfunction()
