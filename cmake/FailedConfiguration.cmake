# After a configuration that stops with an error, ctest says so plainly, every
# time, until a configuration succeeds; then it lists the tests again. A scratch
# project with discovered tests and a plain test is configured, configured again
# with a stop, and configured once more without it; ctest lists its tests after
# each step.
# Run as: cmake -DMODULE=<TestLists.cmake> -DWORK_DIR=<dir> -DGENERATOR=<name> -P FailedConfiguration.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(FailedConfiguration NONE)
enable_testing()
include(${MODULE})
tsl_guard_test_lists()
add_subdirectory(tests)
if(STOP)
  message(FATAL_ERROR \"stopped on purpose\")
endif()
")
# An executable that is never built: its discovered tests are written only
# when the configuration is generated.
file(WRITE ${WORK_DIR}/tests/CMakeLists.txt "include(GoogleTest)
add_executable(Discovered IMPORTED)
set_target_properties(Discovered PROPERTIES IMPORTED_LOCATION ${WORK_DIR}/no-such-executable)
gtest_discover_tests(Discovered DISCOVERY_MODE PRE_TEST)
add_test(NAME Plain COMMAND ${CMAKE_COMMAND} -E true)
")

set(failures "")
# Configures with STOP set as given, then checks what ctest -N says, twice.
function(step stop expect_configured)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR} -B ${WORK_DIR}/build -G ${GENERATOR} -DSTOP=${stop}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(stopped TRUE)
  if(result EQUAL 0)
    set(stopped FALSE)
  endif()
  if(NOT stopped STREQUAL stop)
    list(APPEND failures "STOP=${stop}: the configuration ends with ${result}:\n${output}")
  endif()
  foreach(run 1 2)
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/build -N
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " said "${output}")
    string(SUBSTRING "${output}" 0 1000 output)
    if(expect_configured)
      if(NOT result EQUAL 0 OR NOT said MATCHES "Plain" OR NOT said MATCHES "Discovered_NOT_BUILT")
        list(APPEND failures "STOP=${stop}, ctest run ${run} ends with ${result} and does not list both tests:\n${output}")
      endif()
    elseif(result EQUAL 0 OR said MATCHES "recursion" OR NOT said MATCHES "stopped with an error, so it lists no tests")
      list(APPEND failures "STOP=${stop}, ctest run ${run} ends with ${result} and does not say plainly that the configuration failed:\n${output}")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()
step(FALSE TRUE)
step(TRUE FALSE)
step(TRUE FALSE)
step(FALSE TRUE)
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message("ctest says plainly that the configuration failed, and lists the tests again once it succeeds")
