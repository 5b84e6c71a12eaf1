# The installed game, as a user gets it: cmake -DSTEP=... -P install_test.cmake
#   STEP=install   installs BUILD_DIR into PREFIX (emptied first) and checks what is there
#   STEP=play      plays a level headless with the installed program, from a folder of its own,
#                  with a fresh XDG data folder and no PAWPAIR_* variables
#   STEP=validate  runs desktop-file-validate and appstreamcli on the installed files; a
#                  validator that is not installed makes the test a skip ("SKIPPED:")
# Also: APP_ID, VERSION (the project's), WORK_DIR (a scratch folder of this test).

function(expect_file file)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "cmake --install put no ${file} in ${PREFIX}")
  endif()
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE "${PREFIX}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "cmake --install failed:\n${said}")
  endif()
  expect_file("bin/pawpair")
  foreach(catalogue BoardData.txt PetResource.json SpinerResource.json ThemeResource.json)
    expect_file("share/pawpair/data/${catalogue}")
  endforeach()
  expect_file("share/applications/${APP_ID}.desktop")
  expect_file("share/metainfo/${APP_ID}.metainfo.xml")
  foreach(size 48 64 96 128 256 512)
    expect_file("share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  endforeach()
  # A new version needs its release note.
  file(READ "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
  string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metainfo}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the metainfo's latest release is '${CMAKE_MATCH_1}', the project is "
                        "${VERSION}: add a <release> for it")
  endif()

elseif(STEP STREQUAL "play")
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere" "${WORK_DIR}/home")
  set(script "")
  foreach(pair RANGE 1 15)
    string(APPEND script "tappair\n")
  endforeach()
  string(APPEND script "wait 3\ndump\npress ContinueButton\nwait 2\ndump\nquit\n")
  file(WRITE "${WORK_DIR}/elsewhere/level.txt" "${script}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=PAWPAIR_CONTENT_DIR --unset=PAWPAIR_DATA_DIR
            "HOME=${WORK_DIR}/home" "XDG_DATA_HOME=${WORK_DIR}/xdg"
            "${PREFIX}/bin/pawpair" --headless --play normal --seed 1 --script level.txt
    WORKING_DIRECTORY "${WORK_DIR}/elsewhere"
    RESULT_VARIABLE code OUTPUT_VARIABLE dumps ERROR_VARIABLE log)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the installed game exited with ${code}:\n${log}")
  endif()
  file(REAL_PATH "${PREFIX}/share/pawpair" content)
  string(FIND "${log}" "content from ${content}," at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the installed game did not read its installed content:\n${log}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${dumps}")
  list(LENGTH lines count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "two dumps expected:\n${dumps}\n${log}")
  endif()
  list(GET lines 0 won)
  list(GET lines 1 next)
  if(NOT won MATCHES "\"frames\":\\[\"WinUI\"\\]" OR NOT next MATCHES "\"level\":2,")
    message(FATAL_ERROR "level 1 was not won and left for level 2:\n${dumps}")
  endif()
  if(NOT EXISTS "${WORK_DIR}/xdg/pawpair/prefs.sqlite")
    message(FATAL_ERROR "the progress is not in $XDG_DATA_HOME/pawpair")
  endif()
  file(GLOB left RELATIVE "${WORK_DIR}/elsewhere" "${WORK_DIR}/elsewhere/*")
  if(NOT left STREQUAL "level.txt")
    message(FATAL_ERROR "the game wrote into the folder it ran from: ${left}")
  endif()

elseif(STEP STREQUAL "validate")
  # Runs the validator `tool` on the arguments after `package`, the Debian package that has it;
  # a validator that is not installed is added to `missing`. It fails on a complaint, and
  # desktop-file-validate complains without failing.
  function(validate tool package)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      set(missing ${missing} "${tool} (Debian package ${package})" PARENT_SCOPE)
      return()
    endif()
    execute_process(COMMAND "${found_${tool}}" ${ARGN}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed OR said MATCHES "(error|warning):")
      message(FATAL_ERROR "${tool}:\n${said}")
    endif()
  endfunction()
  set(missing "")
  validate(desktop-file-validate desktop-file-utils
           "${PREFIX}/share/applications/${APP_ID}.desktop")
  # The screenshots and the home page are on the web; their addresses are checked where the
  # pictures are published, not here.
  validate(appstreamcli appstream validate --no-net --pedantic
           "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
  if(missing)
    list(JOIN missing " and " missing)
    message("SKIPPED: ${missing} not installed; scripts/setup installs them")
  endif()

else()
  message(FATAL_ERROR "install_test.cmake: STEP is install, play or validate, not '${STEP}'")
endif()
