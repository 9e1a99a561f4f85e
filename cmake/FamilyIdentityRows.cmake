# A family's identity check: the family's tests, as `ctest -R '^<Family>\.'`
# finds them, run once more, each executable once for all of its tests, with
# TSL_IDENTITY_RECORD naming a record of the identity rows that run
# (MessageTestDriver.cpp); then IdentityRowsCheck names each class of the family
# that no recorded row checks. So a row counts only when a test that runs
# executes it: not a row compiled out, in a disabled test, after a skip or in a
# function that no test calls. The check lists and runs what it needs itself,
# so it holds whatever else ctest runs, in whatever order.
# Run as: cmake -DCTEST=<ctest> -DBUILD_DIR=<build tree> -DFAMILY=<name> -DFOLDER=<family folder>
#               -DFOLDERS=<every family folder, separated by commas> -DCHECK=<IdentityRowsCheck>
#               -DRECORD=<file> -P FamilyIdentityRows.cmake
cmake_minimum_required(VERSION 3.25)

set(this_check "${FAMILY}.IdentityTables.NameEveryClassOfTheFamily")
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1 -R "^${FAMILY}\\."
                RESULT_VARIABLE result OUTPUT_VARIABLE json)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest --show-only failed")
endif()

# The family's tests that run a test executable (a command with --gtest_filter),
# grouped by executable, working directory and environment.
set(groups "")
string(JSON count LENGTH "${json}" tests)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON test GET "${json}" tests ${i})
  string(JSON name GET "${test}" name)
  if(name STREQUAL this_check)
    continue()
  endif()
  # ctest gives no command for a test whose executable does not exist.
  string(JSON arguments ERROR_VARIABLE no_command LENGTH "${test}" command)
  if(no_command)
    message(FATAL_ERROR "${name} has no executable: build the family's tests first")
  endif()
  string(JSON executable GET "${test}" command 0)
  set(filter "")
  math(EXPR last_argument "${arguments} - 1")
  foreach(a RANGE 1 ${last_argument})
    string(JSON argument GET "${test}" command ${a})
    if(argument MATCHES "^--gtest_filter=(.+)$")
      set(filter "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(filter STREQUAL "")
    continue()
  endif()

  set(disabled FALSE)
  set(directory ${BUILD_DIR})
  set(environment "")
  string(JSON properties ERROR_VARIABLE no_properties LENGTH "${test}" properties)
  if(no_properties)
    set(properties 0)
  endif()
  if(properties GREATER 0)
    math(EXPR last_property "${properties} - 1")
    foreach(p RANGE ${last_property})
      string(JSON property GET "${test}" properties ${p} name)
      if(property STREQUAL "DISABLED")
        string(JSON disabled GET "${test}" properties ${p} value)
      elseif(property STREQUAL "WORKING_DIRECTORY")
        string(JSON directory GET "${test}" properties ${p} value)
      elseif(property STREQUAL "ENVIRONMENT")
        string(JSON values LENGTH "${test}" properties ${p} value)
        math(EXPR last_value "${values} - 1")
        foreach(v RANGE ${last_value})
          string(JSON value GET "${test}" properties ${p} value ${v})
          list(APPEND environment "${value}")
        endforeach()
      endif()
    endforeach()
  endif()
  if(disabled)
    continue()
  endif()

  string(MD5 group "${executable}|${directory}|${environment}")
  if(NOT group IN_LIST groups)
    list(APPEND groups ${group})
    set(executable_${group} "${executable}")
    set(directory_${group} "${directory}")
    set(environment_${group} "${environment}")
    set(filters_${group} "")
  endif()
  list(APPEND filters_${group} "${filter}")
endforeach()

# Each executable runs the family's tests of it once: gtest runs no disabled
# test unless it is asked to, and this asks for none.
get_filename_component(record_dir ${RECORD} DIRECTORY)
file(MAKE_DIRECTORY ${record_dir})
file(REMOVE ${RECORD})
foreach(group IN LISTS groups)
  list(JOIN filters_${group} ":" filter)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment_${group}} TSL_IDENTITY_RECORD=${RECORD}
                          ${executable_${group}} --gtest_filter=${filter}
                  WORKING_DIRECTORY ${directory_${group}} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    # Its failures are its own tests' to report; a test that did not reach its
    # rows leaves them unchecked, as the check below will say.
    message("${executable_${group}} ended with ${result}")
  endif()
endforeach()

string(REPLACE "," ";" folders "${FOLDERS}")
list(TRANSFORM folders APPEND /)
execute_process(COMMAND ${CHECK} ${RECORD} ${FOLDER}/ ${folders} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${this_check}: a class of ${FOLDER} has no identity row that a test of the family ran")
endif()
message("every class of ${FOLDER} has its identity checked by a row that a test of the family ran")
