# Read by ctest: registers each gtest case that a test executable lists, each
# to run in a process of its own, so that the cases made from a list in the
# code are registered whatever the spelling of the list's entries. Set before
# including it:
#   executable   the test executable
#   filter       the gtest filter of the cases
#   launcher     the command that runs the executable (may be empty); an
#                argument of it that holds "@SCREEN@" has the case's screen
#                there
#   screen       the screen (WIDTHxHEIGHT) that a case runs on unless its
#                parameter's name begins with another ("/800x600_16pt")
#   timeout      each test's time-out, in seconds
#   long_running the cases that take longer (a regular expression; may be
#                empty), and
#   long_timeout their time-out
#   labelled     cases that carry `label` (a regular expression; may be empty)
#   label        their ctest label
#   environment  each test's environment, a list of NAME=value
#   cmake        the cmake program
# An executable that is not built, that cannot list its cases or lists none
# registers one test that fails and says so, rather than none.

function(add_failing_test name reason)
  add_test(${name} "${cmake}" -E echo "${reason}")
  set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
endfunction()

if(NOT EXISTS "${executable}")
  add_failing_test("${filter}.NotBuilt" "${executable} is not built: build it before running its tests")
  return()
endif()
# In the tests' environment: the sanitizers' options among it.
execute_process(COMMAND "${cmake}" -E env ${environment} "${executable}" --gtest_list_tests "--gtest_filter=${filter}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  add_failing_test("${filter}.NotListed" "${executable} --gtest_list_tests failed (${result}):\n${errors}")
  return()
endif()

# The listing: a line per suite ("Suite."), then a line per case ("  Case"),
# each perhaps followed by "  # GetParam() = ...".
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite)
set(count 0)
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  +([^ ]+)$" AND suite)
    set(test "${suite}.${CMAKE_MATCH_1}")
    set(case_screen "${screen}")
    if(test MATCHES "/([0-9]+x[0-9]+)_")
      set(case_screen "${CMAKE_MATCH_1}")
    endif()
    string(REPLACE "@SCREEN@" "${case_screen}" case_launcher "${launcher}")
    set(case_timeout "${timeout}")
    if(long_running AND test MATCHES "${long_running}")
      set(case_timeout "${long_timeout}")
    endif()
    add_test("${test}" ${case_launcher} "${executable}" "--gtest_filter=${test}")
    set_tests_properties("${test}" PROPERTIES TIMEOUT "${case_timeout}" ENVIRONMENT "${environment}")
    if(labelled AND test MATCHES "${labelled}")
      set_tests_properties("${test}" PROPERTIES LABELS "${label}")
    endif()
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  add_failing_test("${filter}.NoneListed" "${executable} lists no test that ${filter} takes")
endif()
