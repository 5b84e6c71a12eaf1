# Configures the fixture and checks that the layer check names exactly its breaches.
#   cmake -DPAWPAIR_CMAKE_DIR=... -DWORK_DIR=... -P run.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${WORK_DIR}"
                        "-DPAWPAIR_CMAKE_DIR=${PAWPAIR_CMAKE_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "a tree that breaks its layers configured:\n${output}")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
set(expected
    "6 breaches of the layers"
    "engine/core/reaches_up.cpp includes engine/ui/ui.h (engine/core -> engine/ui)"
    "engine/core/core_test.cpp includes engine/ui/ui.h (engine/core -> engine/ui)"
    "game/rules/draws.cpp includes <SDL2/SDL.h>: only engine/backend/sdl uses SDL"
    "game/stray/lost.h lies in no module of cmake/layers.txt"
    "pawpair_rules links pawpair_ui (game/rules -> engine/ui)"
    "pawpair_core links pawpair_ui (engine/core -> engine/ui)")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing \"${line}\" in:\n${output}")
  endif()
endforeach()
# A test may use the headless backend.
foreach(line IN ITEMS "core_test.cpp includes engine/backend")
  string(FIND "${output}" "${line}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "unexpected \"${line}\" in:\n${output}")
  endif()
endforeach()
