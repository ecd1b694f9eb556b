# Helpers shared by every test and benchmark directory.

# Address and undefined-behaviour sanitizers, for host test code.
function(velmora_sanitize target)
  target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(${target} PRIVATE -fsanitize=address,undefined)
endfunction()

# velmora_add_test(NAME n LABEL l SOURCES ... LIBS ...)
# One GoogleTest executable, registered as one ctest test with the given label.
# On Windows ctest runs it through scripts/wine-run (the toolchain's emulator).
function(velmora_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(WIN32)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gmock gtest_main)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
    velmora_sanitize(${T_NAME})
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES LABELS ${T_LABEL})
endfunction()
