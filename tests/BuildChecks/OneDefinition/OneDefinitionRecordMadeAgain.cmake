# The record of an object's definitions (OneDefinition.cmake) is its
# compile's: a compile whose launcher gives the object without running the
# compiler (as a compiler cache's hit does, here `true`) still leaves the
# object's record, which the check accepts; and a record that goes missing is
# made again by the next build, which then has nothing left to do.
# Run as: cmake -DNINJA=<ninja> -DBUILD=<build folder> -DCHECK=<the check's program> -DOBJECT=<a fixture's object>
#   -P OneDefinitionRecordMadeAgain.cmake
cmake_minimum_required(VERSION 3.25)
file(RELATIVE_PATH object ${BUILD} ${OBJECT})
set(record ${OBJECT}.odr)
function(ninja)
  execute_process(COMMAND ${NINJA} -C ${BUILD} ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(failed)
    message(FATAL_ERROR "ninja ${ARGN} failed:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()
function(expect_record what)
  if(NOT EXISTS ${record})
    message(FATAL_ERROR "${what}: no record")
  endif()
  execute_process(COMMAND ${CHECK} ${BUILD} ${BUILD}/made-again.report records true ${OBJECT}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed)
    message(FATAL_ERROR "${what}: the check does not accept the object's record:\n${output}")
  endif()
endfunction()

# The compile, its launcher (RecordedCompile 0) given a first launcher of
# one word that compiles nothing.
ninja(${object})
ninja(-t commands -s ${object})
string(STRIP "${output}" compile)
string(REGEX REPLACE "(/RecordedCompile) 0 " "\\1 1 true " cached "${compile}")
if(cached STREQUAL compile)
  message(FATAL_ERROR "the compile does not run through RecordedCompile: ${compile}")
endif()
execute_process(COMMAND sh -c "${cached}" WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the compile behind a launcher that compiles nothing failed: ${cached}")
endif()
expect_record("behind a launcher that compiles nothing")

ninja(${object})
file(REMOVE ${record})
ninja(-d explain ${object})
if(NOT output MATCHES "odr[^\n]*\n.*Building CXX object")
  message(FATAL_ERROR "the build does not compile the source whose record is missing:\n${output}")
endif()
expect_record("made again by the build")
ninja(${object})
if(output MATCHES "Building")
  message(FATAL_ERROR "the build is not done once the record is made again:\n${output}")
endif()
message("the record is made again, and is its object's")
