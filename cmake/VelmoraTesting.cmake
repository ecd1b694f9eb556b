# Helpers shared by every test and benchmark directory.
include(GoogleTest)

# Address and undefined-behaviour sanitizers, for host test code.
function(velmora_sanitize target)
  target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(${target} PRIVATE -fsanitize=address,undefined)
endfunction()

# The Windows tests share one display and one wine server (scripts/wine-session):
# a fixture that ctest starts before the first of them and stops after the
# last, however the tests were chosen. VELMORA_TESTS=1 gives them prefixes of
# their own, apart from those of `make run` and of every other run.
if(WIN32)
  add_test(NAME wine_session_start COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-session start)
  add_test(NAME wine_session_stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-session stop)
  set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session)
  set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session)
  set_property(TEST wine_session_start wine_session_stop APPEND PROPERTY ENVIRONMENT_MODIFICATION VELMORA_TESTS=set:1)
endif()

# velmora_require_wine_session(test ...): the tests run inside that session.
# (ENVIRONMENT_MODIFICATION leaves the tests' own ENVIRONMENT as it is.)
function(velmora_require_wine_session)
  if(WIN32)
    set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED wine_session)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION VELMORA_TESTS=set:1)
  endif()
endfunction()

# velmora_guard_stray_boxes(target)
# A message box that nobody answers fails the running test within seconds and
# names its text (tests/support/strayboxguard.cpp).
function(velmora_guard_stray_boxes target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/strayboxguard.cpp)
  target_link_libraries(${target} PRIVATE velmora_windowsupport)
endfunction()

# velmora_add_test(NAME n LABEL l SOURCES ... LIBS ...)
# One GoogleTest executable, with the given label.
# On the host each of its cases is a ctest test of its own, n/Suite.Case,
# so that one case runs alone by name. On Windows the executable is one
# test, which ctest runs through scripts/wine-run (the toolchain's emulator)
# inside the tests' session: there listing the cases would cost a Wine start
# for each executable whenever it is built anew, and every case another one.
# One case runs alone through GoogleTest's own filter, which reaches the
# program through ctest and Wine: GTEST_FILTER=Suite.Case ctest -R n.
function(velmora_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  if(WIN32)
    velmora_guard_stray_boxes(${T_NAME})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES LABELS ${T_LABEL})
    velmora_require_wine_session(${T_NAME})
  else()
    velmora_sanitize(${T_NAME})
    gtest_discover_tests(${T_NAME} TEST_PREFIX ${T_NAME}/ NO_PRETTY_VALUES
      PROPERTIES LABELS ${T_LABEL})
  endif()
endfunction()

# velmora_add_depth_tests(NAME n LABEL l [l ...] TARGET exe DEPTHS 24 16 [RUN_SERIAL] [ARGS ...])
# Registers a Windows executable once per X display depth, as n_depth24,
# n_depth16, ...: each runs through scripts/wine-run with VELMORA_XVFB_DEPTH
# set, which gives a depth other than 24 an Xvfb and a Wine prefix of its own.
# RUN_SERIAL keeps other tests' windows off the screen while these read it.
function(velmora_add_depth_tests)
  cmake_parse_arguments(T "RUN_SERIAL" "NAME;TARGET" "LABEL;DEPTHS;ARGS" ${ARGN})
  foreach(depth ${T_DEPTHS})
    set(name ${T_NAME}_depth${depth})
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} -E env VELMORA_XVFB_DEPTH=${depth}
              ${PROJECT_SOURCE_DIR}/scripts/wine-run $<TARGET_FILE:${T_TARGET}> ${T_ARGS})
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}")
    velmora_require_wine_session(${name})
    if(T_RUN_SERIAL)
      set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endfunction()
