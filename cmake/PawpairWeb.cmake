# The web build (emscripten, the `web` preset): what the desktop build finds on the system is made
# here for WebAssembly. Debian's emscripten brings no ports offline, so SQLite is compiled from its
# C source (fetched by `scripts/setup web`), GoogleTest from Debian's source, and the header-only
# libraries come from a folder of their own, so that the host's /usr/include never reaches em++.

# Symmetric transfer between routines needs WebAssembly tail calls. This toolchain's sibling-call
# optimisation miscompiles ordinary calls with them (an aggregate passed by value gets its stack
# freed before the callee reads it), so only the coroutine transfers, which must be tail calls,
# stay tail calls. Exceptions are caught as on the desktop (the JSON readers rely on them).
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls)
# libc++ 13 has only the experimental coroutine library, which this clang still takes (coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)

# Header-only libraries, each linked into a folder that holds nothing else.
set(_web_include "${CMAKE_BINARY_DIR}/web_include")
file(MAKE_DIRECTORY "${_web_include}")
foreach(library IN ITEMS nlohmann tweeny)
  if(NOT EXISTS "/usr/include/${library}")
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/setup web")
  endif()
  file(CREATE_LINK "/usr/include/${library}" "${_web_include}/${library}" SYMBOLIC)
endforeach()
set(TWEENY_INCLUDE_DIR "${_web_include}" CACHE PATH "tweeny's headers" FORCE)
add_library(pawpair_web_json INTERFACE)
target_include_directories(pawpair_web_json SYSTEM INTERFACE "${_web_include}")
add_library(nlohmann_json::nlohmann_json ALIAS pawpair_web_json)

# find_package() of the packages made here finds these empty configurations.
set(_web_packages "${CMAKE_BINARY_DIR}/web_packages")
foreach(package IN ITEMS nlohmann_json GTest)
  file(WRITE "${_web_packages}/${package}/${package}Config.cmake"
       "# Made by PawpairWeb.cmake, which defines the targets.\n")
  set(${package}_DIR "${_web_packages}/${package}" CACHE PATH "" FORCE)
endforeach()

# SQLite from its amalgamation, pinned by scripts/setup-web.
set(PAWPAIR_SQLITE_DIR "$ENV{HOME}/.cache/pawpair/sqlite-3.53.2"
    CACHE PATH "Where scripts/setup web unpacked SQLite's C source")
if(NOT EXISTS "${PAWPAIR_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "No SQLite source in ${PAWPAIR_SQLITE_DIR}: run scripts/setup web")
endif()
enable_language(C)
add_library(pawpair_web_sqlite3 STATIC "${PAWPAIR_SQLITE_DIR}/sqlite3.c")
target_include_directories(pawpair_web_sqlite3 SYSTEM PUBLIC "${PAWPAIR_SQLITE_DIR}")
# No threads in the page; nothing loads extensions.
target_compile_definitions(pawpair_web_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION)
add_library(SQLite::SQLite3 ALIAS pawpair_web_sqlite3)
set(SQLite3_INCLUDE_DIR "${PAWPAIR_SQLITE_DIR}" CACHE PATH "" FORCE)
set(SQLite3_LIBRARY pawpair_web_sqlite3 CACHE STRING "" FORCE)

# The tests and the headless program run under node with the host's files (NODERAWFS) and
# environment (web_node_env.js); the page will be a link of its own.
set(PAWPAIR_WEB_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1
    "--pre-js=${PROJECT_SOURCE_DIR}/cmake/web_node_env.js")

if(PAWPAIR_BUILD_TESTS)
  # gtest's own locking needs threads, which the page has none of.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  add_library(pawpair_web_test_host OBJECT "${PROJECT_SOURCE_DIR}/cmake/web_test_host.cpp")
  set(PAWPAIR_WEB_TEST_LIBRARIES pawpair_web_test_host)
  set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
endif()
